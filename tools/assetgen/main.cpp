// The asset generator: makes every image, font and sound of the resource table
// and the manifest that describes them.
//
//   assetgen generate <properties dir> [--jobs N] [--only ID]...
//   assetgen contact-sheets <properties dir> <output dir>
//       (also writes screen-<theme>.png, menu-<theme>.png and dialogs.png, put together from the set)
//   assetgen icons <output dir> <name>
//       (the desktop icon at every hicolor size: <output dir>/<N>x<N>/apps/<name>.png)
//
// Generation runs N worker threads (2 by default) over the table, the slow
// music tracks first, and fails with a message for any resource it could not
// make. The output depends only on the table and this code.
#include "AppIcon.h"
#include "Canvas.h"
#include "ContactSheet.h"
#include "FontMaker.h"
#include "ImageArt.h"
#include "Manifest.h"
#include "ResourceEntry.h"
#include "SoundArt.h"
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace Rada;

namespace
{
int Usage()
{
    std::fprintf(stderr, "usage: assetgen generate <properties dir> [--jobs N] [--only ID]...\n"
                         "       assetgen contact-sheets <properties dir> <output dir>\n"
                         "       assetgen icons <output dir> <name>\n");
    return 2;
}

// Rough cost of making an entry, so that long jobs start first.
double Cost(const ResourceEntry& e)
{
    switch (e.kind)
    {
    case ResourceKind::SOUND:
        return SoundSeconds(e) * 10;
    case ResourceKind::FONT:
        return 50;
    case ResourceKind::IMAGE:
        break;
    }
    return double(e.width) * e.height / 1000.0;
}

bool MakeEntry(const ResourceEntry& e, const std::string& dir, FontMaker& fonts, std::string& error)
{
    std::string path = dir + "/" + e.file;
    switch (e.kind)
    {
    case ResourceKind::IMAGE:
    {
        Canvas canvas(e.width, e.height);
        if (!PaintImage(e, canvas))
        {
            error = "no art for this id";
            return false;
        }
        if (!canvas.Save(path))
        {
            error = "cannot write " + path;
            return false;
        }
        return true;
    }
    case ResourceKind::SOUND:
        if (!MakeSound(e, path))
        {
            error = "no sound recipe or cannot write " + path;
            return false;
        }
        return true;
    case ResourceKind::FONT:
        return fonts.Make(e, dir, error);
    }
    return false;
}

int Generate(const std::string& dir, int jobs, const std::vector<std::string>& only)
{
    std::error_code ec;
    for (const char* sub : {"images", "sounds", "fonts"})
        std::filesystem::create_directories(dir + "/" + sub, ec);
    std::vector<const ResourceEntry*> work;
    for (const ResourceEntry& e : ResourceTable())
        if (only.empty() || std::find(only.begin(), only.end(), e.id) != only.end())
            work.push_back(&e);
    std::stable_sort(work.begin(), work.end(),
                     [](const ResourceEntry* a, const ResourceEntry* b) { return Cost(*a) > Cost(*b); });

    InitTypeface();
    std::atomic<size_t> next{0};
    std::mutex reportLock;
    int failures = 0;
    auto worker = [&]()
    {
        FontMaker fonts;
        for (size_t i = next++; i < work.size(); i = next++)
        {
            std::string error;
            if (!MakeEntry(*work[i], dir, fonts, error))
            {
                std::lock_guard<std::mutex> lock(reportLock);
                std::fprintf(stderr, "assetgen: %s: %s\n", work[i]->id, error.c_str());
                ++failures;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < jobs; ++t)
        threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads)
        t.join();
    if (only.empty() && !WriteManifest(dir + "/resources.xml"))
    {
        std::fprintf(stderr, "assetgen: cannot write %s/resources.xml\n", dir.c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    std::string command = argv[1];
    if (command == "generate")
    {
        int jobs = 2;
        std::vector<std::string> only;
        for (int i = 3; i < argc; ++i)
        {
            if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc)
                jobs = std::clamp(std::atoi(argv[++i]), 1, 64);
            else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
                only.push_back(argv[++i]);
            else
                return Usage();
        }
        return Generate(argv[2], jobs, only);
    }
    if (command == "contact-sheets" && argc == 4)
    {
        std::error_code ec;
        std::filesystem::create_directories(argv[3], ec);
        int sheets = WriteContactSheets(argv[2], argv[3]);
        if (sheets < 0)
            return 1;
        for (int theme = 0; theme < 3; ++theme)
        {
            static const char* const names[] = {"summer", "winter", "bonus"};
            std::string path = std::string(argv[3]) + "/screen-" + names[theme] + ".png";
            if (!WriteScreenPreview(argv[2], theme, path))
                return 1;
            if (theme < 2 &&
                !WriteMenuPreview(argv[2], theme, std::string(argv[3]) + "/menu-" + names[theme] + ".png"))
                return 1;
        }
        if (!WriteDialogPreview(argv[2], std::string(argv[3]) + "/dialogs.png"))
            return 1;
        std::printf("%d contact sheets and 6 screen previews written to %s\n", sheets, argv[3]);
        return 0;
    }
    if (command == "icons" && argc == 4)
    {
        std::string error;
        if (!WriteAppIcons(argv[2], argv[3], error))
        {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    return Usage();
}
