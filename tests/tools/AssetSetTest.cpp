// Checks the generated asset set in the build's properties folder against the
// resource table: the manifest, the images, the image fonts and the sounds,
// and that a second generator run gives the same bytes.
#include "../../tools/assetgen/ResourceEntry.h"
#include "vpwBuffer.h"
#include "vpwError.h"
#include "vpwFile.h"
#include "vpwXMLAttribute.h"
#include "vpwXMLDocument.h"
#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <vorbis/vorbisfile.h>

using namespace Rada;

namespace
{
// The folder of the asset set under test, taken from a build macro. The manifest, images, fonts
// and sounds are read from here by appending "/" and the file's path in the table. The tests never
// write to it: the rerun at the end generates into a temporary folder and uses this one as the
// reference.
const std::string PROPERTIES = TOMOMA_PROPERTIES_DIR;

std::string Attribute(const vpwXMLEntity* element, const char* name)
{
    // A missing attribute and one with an empty value both give "", so callers treat "" as "not
    // given" and put the default in its place.
    const vpwXMLAttribute* a = element->Attributes.Find(name);
    return a ? std::string(a->Value.Text()) : std::string();
}

std::string ReadFile(const std::string& path)
{
    // Binary mode keeps the bytes exactly as stored, which the byte comparison of two generator
    // runs and the one-byte characters of the font descriptions need. A file that cannot be opened
    // gives "", so a caller for whom that matters must check for it.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// [SECTION] Manifest
struct ManifestEntry
{
    std::string group, element;
    // Points into the document held by the fixture and owns nothing, so it is valid only as long
    // as that fixture's mDocument.
    const vpwXMLEntity* xml;
};

class ManifestTest : public ::testing::Test
{
protected:
    // Runs before each test of the fixture, so each one parses the manifest afresh. A fatal
    // assertion here makes googletest skip the test's body, which may therefore rely on a manifest
    // that has loaded.
    void SetUp() override
    {
        vpwFile file;
        vpwBuffer buffer;
        ASSERT_EQ(file.Load(&buffer, (PROPERTIES + "/resources.xml").c_str()), 0);
        ASSERT_NO_THROW(mDocument.Parse(buffer.Data()));
        ASSERT_STREQ(mDocument.Root()->Name.Text(), "ResourceManifest");
        for (const vpwXMLEntity* section = mDocument.Root()->FirstChild(); section;
             section = mDocument.Root()->NextChild(section))
        {
            ASSERT_STREQ(section->Name.Text(), "Resources");
            std::string group = Attribute(section, "id");
            mGroups.push_back(group);
            for (const vpwXMLEntity* e = section->FirstChild(); e; e = section->NextChild(e))
            {
                // A SetDefaults element has no id of its own. It is kept apart so that it does not
                // land in mIds under "" and upset the count of ids.
                if (std::string(e->Name.Text()) == "SetDefaults")
                    mDefaults.push_back(e);
                else
                    mIds[Attribute(e, "id")].push_back({group, e->Name.Text(), e});
            }
        }
    }
    // Owns the elements that mIds and mDefaults point to, so it must not be parsed again or
    // replaced while they are in use.
    vpwXMLDocument mDocument;
    std::vector<std::string> mGroups;
    // Holds a list for each id rather than a single entry, so that an id listed twice, in one
    // section or in two, stays visible: its list then has two entries and the test that wants
    // exactly one fails.
    std::map<std::string, std::vector<ManifestEntry>> mIds;
    std::vector<const vpwXMLEntity*> mDefaults;
};

TEST_F(ManifestTest, EveryIdOnceInItsGroupWithItsAttributes)
{
    // Equal counts here, together with the loop below finding each table id in the manifest, leave
    // no room for an extra id in the manifest.
    ASSERT_EQ(mIds.size(), ResourceTable().size())
        << "ids in the manifest that the table lacks, or the reverse";
    for (const ResourceEntry& e : ResourceTable())
    {
        SCOPED_TRACE(e.id);
        auto it = mIds.find(e.id);
        // Must be a fatal check, because the lines below go through the iterator.
        ASSERT_NE(it, mIds.end());
        ASSERT_EQ(it->second.size(), 1u);
        const ManifestEntry& m = it->second.front();
        EXPECT_EQ(m.group, e.group);
        const char* element = e.kind == ResourceKind::IMAGE   ? "Image"
                              : e.kind == ResourceKind::SOUND ? "Sound"
                                                              : "Font";
        EXPECT_EQ(m.element, element);
        EXPECT_EQ(Attribute(m.xml, "path"), e.ManifestPath());
        // The cel grid and animation attributes are compared for images only; sounds and fonts are
        // done once group, element and path match.
        if (e.kind != ResourceKind::IMAGE)
            continue;
        // Missing rows, cols and anim mean 1, 1 and none to the manifest reader.
        std::string rows = Attribute(m.xml, "rows"), cols = Attribute(m.xml, "cols"),
                    anim = Attribute(m.xml, "anim");
        EXPECT_EQ(rows.empty() ? 1 : std::stoi(rows), e.rows);
        EXPECT_EQ(cols.empty() ? 1 : std::stoi(cols), e.cols);
        EXPECT_EQ(anim.empty() ? std::string("none") : anim, AnimName(e.anim));
        if (e.anim != ResourceAnim::NONE)
        {
            // The frame delay is looked at only for animated images; for a still one the attribute
            // may be missing or hold anything.
            EXPECT_EQ(Attribute(m.xml, "framedelay"), std::to_string(e.frameDelay));
        }
    }
}

TEST_F(ManifestTest, PathsAreRelativeToThePropertiesFolder)
{
    // No SetDefaults: every path is the file's path below the properties folder.
    EXPECT_TRUE(mDefaults.empty());
}

TEST_F(ManifestTest, SectionsFollowTheLoadingOrderOnce)
{
    // Turned into strings so that the names are compared by their text. Comparing whole lists
    // catches a section that is missing, repeated or out of place in one go.
    std::vector<std::string> expected(ResourceGroups().begin(), ResourceGroups().end());
    EXPECT_EQ(mGroups, expected);
}

// [SECTION] The table itself
TEST(ResourceTableTest, NumbersRunInOrderAndFilesAreUnique)
{
    std::set<std::string> files;
    int expected = 0;
    for (const ResourceEntry& e : ResourceTable())
    {
        // The count moves on with each entry, so the first number must be 0 and a gap, a repeat or
        // a swapped pair fails at the entry where it occurs.
        EXPECT_EQ(e.number, expected++) << e.id;
        EXPECT_TRUE(files.insert(e.file).second) << "file used twice: " << e.file;
        // Group names are compared as text, not as pointers, since equal literals need not share
        // an address.
        EXPECT_NE(std::find_if(ResourceGroups().begin(), ResourceGroups().end(),
                               [&](const char* g) { return std::string(g) == e.group; }),
                  ResourceGroups().end())
            << e.id << " is in an unknown group";
    }
    // After the loop the counter equals the number of entries, so the numbers run from 0 to 324.
    // Adding or removing a resource means changing this figure too.
    EXPECT_EQ(expected, 325);
}

TEST(ResourceTableTest, ThemeAndArtNameFromTheId)
{
    struct Case
    {
        const char* id;
        Theme theme;
        const char* art;
    } cases[] = {
        {"IMAGE_GAME_BONUS_COIN", Theme::NONE, "GAME_BONUS_COIN"},
        {"IMAGE_WINTER_GAME_SUN_BEAMS_7", Theme::WINTER, "GAME_SUN_BEAMS_7"},
        {"IMAGE_BONUS_DIALOG_LEAVES", Theme::BONUS, "DIALOG_LEAVES"},
        {"IMAGE_BONUS_LOADER", Theme::NONE, "BONUS_LOADER"},
        {"SOUND_SUMMER_DIALOG_BUTTON", Theme::SUMMER, "DIALOG_BUTTON"},
    };
    for (const Case& c : cases)
    {
        // Only the id differs from case to case; the other fields are fillers. The sound case is
        // built with kind IMAGE as well, and still has to give its theme and art name, so both
        // must come from the id alone. The cases also pin down that BONUS in an id does not by
        // itself make the bonus theme: IMAGE_BONUS_LOADER has none.
        ResourceEntry e{0, c.id, "Init", ResourceKind::IMAGE, "x", 1, 1, 1, 1, ResourceAnim::NONE, 0};
        EXPECT_EQ(e.GetTheme(), c.theme) << c.id;
        EXPECT_EQ(e.ArtName(), c.art) << c.id;
    }
}

// The themed lookup swaps a summer image for the winter or bonus one of the
// same name, so the counterparts must have the same size and cel layout.
TEST(ResourceTableTest, ThemeCounterpartsShareSizeAndCels)
{
    // Points at the table's own entries, so that a counterpart can be found by its id without
    // searching the table each time.
    std::map<std::string, const ResourceEntry*> byId;
    for (const ResourceEntry& e : ResourceTable())
        byId[e.id] = &e;
    int compared = 0;
    for (const ResourceEntry& e : ResourceTable())
    {
        if (e.GetTheme() != Theme::SUMMER || e.kind != ResourceKind::IMAGE)
            continue;
        for (const char* other : {"WINTER", "BONUS"})
        {
            std::string id = e.id;
            // Swaps the six letters of the theme and leaves the rest of the id alone, so that an
            // id of the form IMAGE_SUMMER_X is looked up as IMAGE_WINTER_X and then as
            // IMAGE_BONUS_X.
            id.replace(id.find("SUMMER"), 6, other);
            auto it = byId.find(id);
            // Not every summer image has a counterpart in both themes, so a missing one is passed
            // over and not counted.
            if (it == byId.end())
                continue;
            SCOPED_TRACE(id);
            EXPECT_EQ(it->second->width, e.width);
            EXPECT_EQ(it->second->height, e.height);
            EXPECT_EQ(it->second->rows, e.rows);
            EXPECT_EQ(it->second->cols, e.cols);
            EXPECT_EQ(it->second->anim, e.anim);
            ++compared;
        }
    }
    // Since missing counterparts are skipped, a change in the naming could leave the loop with
    // nothing to compare. This lower bound keeps the test from passing that way.
    EXPECT_GT(compared, 100);
}

// A group's binding fetches each of its ids from the resource manager right
// after the group has loaded, so every id it binds must live in that group or
// in one loaded before it. Checked for the start-up loading order of either
// player theme and for the bonus theme loaded after a summer start-up.
TEST(ResourceTableTest, EveryBoundIdIsLoadedByThenInEachLoadingOrder)
{
    const std::vector<std::vector<std::string>> orders = {
        {"Init", "TitleScreen", "MenuScreen", "GameScreen", "HelpScreen", "SummerMenuScreen",
         "SummerGameScreen", "Dialogs", "SummerDialogs"},
        {"Init", "TitleScreen", "MenuScreen", "GameScreen", "HelpScreen", "WinterMenuScreen",
         "WinterGameScreen", "Dialogs", "WinterDialogs"},
        {"Init", "TitleScreen", "MenuScreen", "GameScreen", "HelpScreen", "SummerMenuScreen",
         "SummerGameScreen", "Dialogs", "SummerDialogs", "BonusDialogs", "BonusGameScreen"},
    };
    // Maps each id to the group that loads it, which may differ from a group that merely binds it.
    std::map<std::string, std::string> home;
    for (const ResourceEntry& e : ResourceTable())
        home[e.id] = e.group;
    for (const ResourceBinding& b : ResourceAlsoBinds())
    {
        // Checked before the map is indexed: operator[] would add an unknown id with an empty
        // group name and hide the mistake from the loops below.
        ASSERT_TRUE(home.count(b.id)) << b.id;
        EXPECT_NE(home[b.id], b.group) << b.id << " is listed as bound from elsewhere by its own group";
    }
    for (const auto& order : orders)
    {
        std::set<std::string> loaded;
        for (const std::string& group : order)
        {
            // The group counts as loaded before its bindings are checked, because binding comes
            // right after loading. A binding whose home group comes later in the order fails. For
            // example, something bound by MenuScreen may live in Init or TitleScreen, but not in
            // GameScreen.
            loaded.insert(group);
            for (const ResourceBinding& b : ResourceAlsoBinds())
            {
                if (group == b.group)
                {
                    EXPECT_TRUE(loaded.count(home[b.id]))
                        << group << " binds " << b.id << " before " << home[b.id] << " has loaded";
                }
            }
        }
    }
}

// [SECTION] Images
TEST(ImageFilesTest, SizeMatchesTableAndEveryCelShowsSomething)
{
    for (const ResourceEntry& e : ResourceTable())
    {
        if (e.kind != ResourceKind::IMAGE)
            continue;
        SCOPED_TRACE(e.id);
        // The sheet must divide evenly into its grid, or the cel width and height used below would
        // drop the remainder and leave some pixels in no cel.
        EXPECT_EQ(e.width % e.cols, 0);
        EXPECT_EQ(e.height % e.rows, 0);
        cairo_surface_t* s = cairo_image_surface_create_from_png((PROPERTIES + "/" + e.file).c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        EXPECT_EQ(cairo_image_surface_get_width(s), e.width);
        EXPECT_EQ(cairo_image_surface_get_height(s), e.height);
        // cairo gives the stride in bytes, and a row may be longer than the picture is wide.
        // Dividing by the four bytes of a pixel gives the step from one row to the next in the
        // uint32_t array.
        int stride = cairo_image_surface_get_stride(s) / 4;
        auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
        for (int cel = 0; cel < e.CelCount(); ++cel)
        {
            // Cels are numbered row by row from the top left. With 4 columns, cel 6 is in column 6
            // % 4 = 2 and row 6 / 4 = 1, so it starts two cel widths across and one cel height
            // down.
            int x0 = (cel % e.cols) * e.CelWidth(), y0 = (cel / e.cols) * e.CelHeight();
            // Counts the pixels whose alpha, the top byte, is above 16 of 255, so a cel with
            // nothing but a faint haze is still reported as empty.
            int visible = 0;
            for (int y = y0; y < y0 + e.CelHeight(); ++y)
                for (int x = x0; x < x0 + e.CelWidth(); ++x)
                    visible += (px[y * stride + x] >> 24) > 16;
            EXPECT_GT(visible, 0) << "cel " << cel << " is empty";
        }
        cairo_surface_destroy(s);
    }
}

// [SECTION] Fonts
// A reader for the few commands the generated descriptions use: it splits the
// text into commands and elements (quoted strings with escapes, parenthesised
// lists) as the font language defines them.
struct Element
{
    // An element is either a text or a list, as isList tells: text is filled for words and quoted
    // strings, list for parentheses, which may be nested.
    std::string text;
    std::vector<Element> list;
    bool isList = false;
};

class FontDescription
{
public:
    explicit FontDescription(const std::string& text)
    {
        // One position runs through the whole text: each reader takes it by reference and leaves
        // it just behind what it has read.
        size_t i = 0;
        while (true)
        {
            std::vector<Element> command;
            if (!ReadCommand(text, i, command))
                break;
            // A semicolon with nothing before it gives an empty command, which is dropped here.
            if (!command.empty())
                mCommands.push_back(command);
        }
    }
    // Finds the value of a "Define name value" command; the first one with that name wins, and
    // null means there is none. The pointer leads into mCommands, so the FontDescription has to
    // outlive it.
    const Element* Defined(const std::string& name) const
    {
        for (const auto& c : mCommands)
            if (c.size() == 3 && c[0].text == "Define" && c[1].text == name)
                return &c[2];
        return nullptr;
    }
    // Returns the first command that starts with this word, with the word itself as element 0 and
    // its arguments after it, or null. The result belongs to this object.
    const std::vector<Element>* Command(const std::string& name) const
    {
        for (const auto& c : mCommands)
            if (!c.empty() && c[0].text == name)
                return &c;
        return nullptr;
    }

private:
    // Commas count as blanks, so (1, 2) and (1 2) read as the same list. The position may end up
    // at the end of the text, which callers must test before looking at a character.
    static void SkipBlanks(const std::string& t, size_t& i)
    {
        while (i < t.size())
        {
            if (t[i] == '#')
            {
                // Comments only start lines in the generated files.
                while (i < t.size() && t[i] != '\n')
                    ++i;
            }
            else if (std::isspace((unsigned char)t[i]) || t[i] == ',')
                ++i;
            else
                break;
        }
    }
    static Element ReadElement(const std::string& t, size_t& i)
    {
        Element e;
        // Either quote mark opens a string and only the same one closes it. A backslash is dropped
        // and the character after it is taken as it stands, so '\'' gives a single quote mark and
        // a blank, comma or semicolon inside quotes does not end the element.
        if (t[i] == '\'' || t[i] == '"')
        {
            char quote = t[i++];
            while (i < t.size() && t[i] != quote)
            {
                if (t[i] == '\\')
                    ++i;
                e.text += t[i++];
            }
            ++i;
        }
        else if (t[i] == '(')
        {
            // Marked before reading the members, so that an empty pair of parentheses is still a
            // list and not an empty text.
            e.isList = true;
            ++i;
            while (true)
            {
                SkipBlanks(t, i);
                if (i >= t.size() || t[i] == ')')
                    break;
                // Calls itself for each member, which is how a list of rectangles becomes a list
                // of four-element lists.
                e.list.push_back(ReadElement(t, i));
            }
            ++i;
        }
        else
            while (i < t.size() && !std::isspace((unsigned char)t[i]) && t[i] != ';' && t[i] != ',' &&
                   t[i] != ')')
                e.text += t[i++];
        return e;
    }
    // Gathers elements up to the semicolon and steps over it. Returns false only when nothing but
    // blanks and comments is left, which ends the constructor's loop.
    static bool ReadCommand(const std::string& t, size_t& i, std::vector<Element>& command)
    {
        SkipBlanks(t, i);
        if (i >= t.size())
            return false;
        while (i < t.size() && t[i] != ';')
        {
            command.push_back(ReadElement(t, i));
            SkipBlanks(t, i);
        }
        ++i;
        return true;
    }
    std::vector<std::vector<Element>> mCommands;
};

TEST(FontFilesTest, DescriptionsMapWindows1252IntoTheirGlyphSheet)
{
    for (const ResourceEntry& e : ResourceTable())
    {
        if (e.kind != ResourceKind::FONT)
            continue;
        SCOPED_TRACE(e.id);
        FontDescription font(ReadFile(PROPERTIES + "/" + e.file));
        const Element *chars = font.Defined("Chars"), *widths = font.Defined("Widths"),
                      *rects = font.Defined("Rects"), *offsets = font.Defined("Offsets");
        ASSERT_TRUE(chars && widths && rects && offsets);
        // The four lists run in parallel: entry i of each belongs to character i. Equal lengths
        // are required before the loop uses one index for all of them.
        ASSERT_EQ(widths->list.size(), chars->list.size());
        ASSERT_EQ(rects->list.size(), chars->list.size());
        ASSERT_EQ(offsets->list.size(), chars->list.size());
        const auto* image = font.Command("LayerSetImage");
        ASSERT_TRUE(image && image->size() == 3);
        std::string dir = std::filesystem::path(PROPERTIES + "/" + e.file).parent_path().string();
        // The image name is the command's third element and is taken relative to the folder of the
        // description, not to the properties folder.
        cairo_surface_t* s = cairo_image_surface_create_from_png((dir + "/" + (*image)[2].text).c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_surface_destroy(s);
        std::set<unsigned char> covered;
        for (size_t i = 0; i < chars->list.size(); ++i)
        {
            // One character is one byte in Windows-1252. A description written as UTF-8 would give
            // two bytes for an accented letter and stop here.
            ASSERT_EQ(chars->list[i].text.size(), 1u) << "element " << i;
            covered.insert((unsigned char)chars->list[i].text[0]);
            const auto& r = rects->list[i].list;
            ASSERT_EQ(r.size(), 4u);
            int x = std::stoi(r[0].text), y = std::stoi(r[1].text), rw = std::stoi(r[2].text),
                rh = std::stoi(r[3].text);
            // The right and bottom edges are exclusive, so a rectangle may end exactly at the
            // image's edge: x 90 with width 10 fits an image 100 wide.
            EXPECT_TRUE(x >= 0 && y >= 0 && rw > 0 && rh > 0 && x + rw <= w && y + rh <= h)
                << "rectangle of '" << chars->list[i].text << "' leaves the image";
            EXPECT_GT(std::stoi(widths->list[i].text), 0);
        }
        // Player names may use any printable Windows-1252 character.
        for (int c = 0x20; c < 0x100; ++c)
        {
            // Five of these codes have no character in Windows-1252; 0x7F is a control character
            // and 0xAD the soft hyphen, so a font need not have glyphs for them.
            bool undefined =
                c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D || c == 0xAD;
            if (!undefined)
            {
                EXPECT_TRUE(covered.count((unsigned char)c)) << "character " << c << " missing";
            }
        }
    }
}

// Drawing puts a glyph's cell at pen + offset x and baseline - ascent +
// offset y. Letters that sit on the line ('H', 'x') must then end on the
// row just above the baseline, and 'g' must reach below it.
TEST(FontFilesTest, LettersSitOnTheBaseline)
{
    for (const ResourceEntry& e : ResourceTable())
    {
        std::string id = e.id;
        if (e.kind != ResourceKind::FONT || id.ends_with("_SHADOW") || id.ends_with("_OUTLINE"))
            continue;
        SCOPED_TRACE(e.id);
        FontDescription font(ReadFile(PROPERTIES + "/" + e.file));
        const auto* ascentCommand = font.Command("LayerSetAscent");
        ASSERT_TRUE(ascentCommand && ascentCommand->size() == 3);
        int ascent = std::stoi((*ascentCommand)[2].text);
        const Element *chars = font.Defined("Chars"), *rects = font.Defined("Rects"),
                      *offsets = font.Defined("Offsets");
        ASSERT_TRUE(chars && rects && offsets);
        std::string png = PROPERTIES + "/" + e.file;
        // The glyph sheet lies beside the description under the same name, with the last four
        // characters, dot included, replaced by .png.
        png = png.substr(0, png.size() - 4) + ".png";
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        int stride = cairo_image_surface_get_stride(s) / 4;
        auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s));
        // The lowest solid row of a glyph, relative to the baseline (0 = the row just below it).
        auto bottom = [&](char ch)
        {
            for (size_t i = 0; i < chars->list.size(); ++i)
            {
                if (chars->list[i].text != std::string(1, ch))
                    continue;
                const auto& r = rects->list[i].list;
                int x = std::stoi(r[0].text), y = std::stoi(r[1].text), w = std::stoi(r[2].text),
                    h = std::stoi(r[3].text);
                // The second number of the character's offset pair is the vertical one.
                int offsetY = std::stoi(offsets->list[i].list[1].text);
                // Rows are scanned from top to bottom, so the last row with a pixel more than half
                // opaque remains. The threshold keeps soft, anti-aliased edges from counting as an
                // extra row.
                int last = -1;
                for (int row = 0; row < h; ++row)
                    for (int col = 0; col < w; ++col)
                        if ((px[(y + row) * stride + x + col] >> 24) > 128)
                            last = row;
                // With an ascent of 20, an offset of 3 and the last solid row 16, this gives -20 +
                // 3 + 16 = -1, the row just above the baseline.
                return -ascent + offsetY + last;
            }
            // Stands for a character the font does not list; it is far from the -1 expected of 'H'
            // and 'x'.
            return 1000;
        };
        EXPECT_EQ(bottom('H'), -1);
        EXPECT_EQ(bottom('x'), -1);
        EXPECT_GT(bottom('g'), 1);
        cairo_surface_destroy(s);
    }
}

// [SECTION] Sounds
struct DecodedSound
{
    int channels = 0;
    long rate = 0;
    // One sample per frame on each side; Decode keeps both the same length, filling right from the
    // only channel when a file is mono.
    std::vector<float> left, right;
    // The frame the music jumps back to, from the LOOPSTART comment; 0 when the file has none.
    int64_t loopStart = 0;
    std::string title;

    // Assumes 44100 frames a second whatever rate says, so it holds only for files of that rate,
    // which is tested separately.
    double Seconds() const { return double(left.size()) / 44100.0; }
};

// The tag value of theName in the file's comments, or "".
std::string Tag(OggVorbis_File& file, const char* name)
{
    // Asks for the first comment of that name. The text belongs to the open file, so it is
    // returned as a copy that outlives ov_clear.
    const char* value = vorbis_comment_query(ov_comment(&file, -1), name, 0);
    return value != nullptr ? value : "";
}

bool Decode(const std::string& path, DecodedSound& sound)
{
    OggVorbis_File ogg;
    if (ov_fopen(path.c_str(), &ogg) != 0)
        return false;
    // The info belongs to the open file as well; channels and rate are copied out, and ov_clear
    // must come after its last use.
    vorbis_info* info = ov_info(&ogg, -1);
    sound.channels = info->channels;
    sound.rate = info->rate;
    sound.title = Tag(ogg, "TITLE");
    const std::string loopStart = Tag(ogg, "LOOPSTART");
    sound.loopStart = loopStart.empty() ? 0 : std::stoll(loopStart);
    int section = 0;
    while (true)
    {
        float** pcm = nullptr;
        // Returns the number of frames read, at most 4096 and often fewer, 0 at the end of the
        // stream and a negative value on an error. The samples stay in the library's own buffer
        // until the next call, so they are appended at once.
        long n = ov_read_float(&ogg, &pcm, 4096, &section);
        if (n <= 0)
            break;
        sound.left.insert(sound.left.end(), pcm[0], pcm[0] + n);
        sound.right.insert(sound.right.end(), pcm[info->channels > 1 ? 1 : 0],
                           pcm[info->channels > 1 ? 1 : 0] + n);
    }
    ov_clear(&ogg);
    return true;
}

double Decibels(double value)
{
    // The floor turns digital silence into -240 dB instead of minus infinity. An amplitude of 1
    // gives 0 dB and 0.5 about -6 dB.
    return 20 * std::log10(std::max(value, 1e-12));
}

// The root mean square over the frames from "from" up to but not including "to"; an empty range
// gives 0 instead of a division by zero. The sum is kept in double because a piece of music has
// millions of samples.
double RmsOf(const std::vector<float>& samples, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

bool IsMusic(const ResourceEntry& e)
{
    return std::string(e.id).ends_with("_MUSIC");
}

// Each file is decoded once per test program, when a test first asks for it.
class SoundFilesTest : public ::testing::Test
{
protected:
    // The sounds of the table, music (or the effects) only when asked.
    static std::vector<std::pair<const ResourceEntry*, const DecodedSound*>> Sounds(bool theMusic,
                                                                                    bool theEffects)
    {
        // Static, so the decoded files are shared by all tests of the program. A std::map never
        // moves its entries when others are added, so the pointers handed out stay good.
        static std::map<std::string, DecodedSound> decoded;
        std::vector<std::pair<const ResourceEntry*, const DecodedSound*>> sounds;
        for (const ResourceEntry& e : ResourceTable())
        {
            if (e.kind != ResourceKind::SOUND || (IsMusic(e) ? !theMusic : !theEffects))
                continue;
            auto it = decoded.find(e.file);
            if (it == decoded.end())
            {
                DecodedSound sound;
                EXPECT_TRUE(Decode(PROPERTIES + "/" + e.file, sound)) << e.file;
                // Stored even if decoding failed, so a broken file is tried and reported once and
                // later tests see whatever was read of it.
                it = decoded.emplace(e.file, std::move(sound)).first;
            }
            sounds.emplace_back(&e, &it->second);
        }
        return sounds;
    }
};

TEST_F(SoundFilesTest, EverySoundIsStereoOfASaneLengthAudibleUnclippedAndTitled)
{
    std::set<std::string> titles;
    for (const auto& [entry, decoded] : Sounds(true, true))
    {
        const DecodedSound& sound = *decoded;
        SCOPED_TRACE(entry->id);
        EXPECT_EQ(sound.channels, 2);
        EXPECT_EQ(sound.rate, 44100);
        if (IsMusic(*entry))
        {
            // Two to three minutes.
            EXPECT_GE(sound.Seconds(), 120.0);
            EXPECT_LE(sound.Seconds(), 180.0);
        }
        else
        {
            EXPECT_GE(sound.Seconds(), 0.1);
            EXPECT_LE(sound.Seconds(), 5.0);
        }
        // The loudest single sample of either side: it must pass 0.1 to be audible and may not go
        // beyond 1, full scale.
        float peak = 0;
        for (size_t i = 0; i < sound.left.size(); ++i)
            peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_FALSE(sound.title.empty());
        EXPECT_TRUE(titles.insert(sound.title).second) << "title used twice: " << sound.title;
    }
}

TEST_F(SoundFilesTest, EffectsEndWithinATenthOfASecondOfTheirLastSound)
{
    for (const auto& [entry, decoded] : Sounds(false, true))
    {
        const DecodedSound& sound = *decoded;
        SCOPED_TRACE(entry->id);
        // Silence is quieter than -60 dBFS.
        size_t end = sound.left.size();
        // Walks back from the last frame while both sides are silent; one side still sounding is
        // enough to stop. What remains behind "end" may be at most 4410 frames.
        while (end > 0 && std::abs(sound.left[end - 1]) < 0.001f && std::abs(sound.right[end - 1]) < 0.001f)
            --end;
        EXPECT_LE(double(sound.left.size() - end) / 44100.0, 0.1);
    }
}

// The file loops from the end of the introduction: the last frame must lead
// into that frame as smoothly as the music moves anywhere near it, and the
// end must still be playing in full rather than thinning out before the repeat.
TEST_F(SoundFilesTest, MusicLoopsFromAfterItsIntroductionWithoutAClick)
{
    for (const auto& [entry, decoded] : Sounds(true, false))
    {
        const DecodedSound& sound = *decoded;
        SCOPED_TRACE(entry->id);
        const size_t frames = sound.left.size();
        // Given in frames: the introduction must last more than 2 and less than 15 seconds. A file
        // without the tag has 0 and fails here, before its value is used as an index.
        ASSERT_GT(sound.loopStart, 44100 * 2) << "the introduction is repeated with the loop";
        ASSERT_LT(sound.loopStart, 44100 * 15);
        const size_t loop = size_t(sound.loopStart);
        for (const std::vector<float>* side : {&sound.left, &sound.right})
        {
            const std::vector<float>& x = *side;
            // The step a listener hears when playback jumps from the last frame back to the loop's
            // first.
            const float seam = std::abs(x[loop] - x[frames - 1]);
            float around = 0;
            for (size_t i = 0; i < 100; ++i)
            {
                // Takes the largest step between neighbouring frames among the last 100 steps of
                // the file and the first 100 of the loop. If that is 0.03, a seam of 0.02 passes
                // and one of 0.05 counts as a click.
                around = std::max(around, std::abs(x[frames - 1 - i] - x[frames - 2 - i]));
                around = std::max(around, std::abs(x[loop + i + 1] - x[loop + i]));
            }
            EXPECT_LE(seam, around) << "click at the loop point";
        }
        const double whole = RmsOf(sound.left, 0, frames) + RmsOf(sound.right, 0, frames);
        const double ending =
            RmsOf(sound.left, frames - 2 * 44100, frames) + RmsOf(sound.right, frames - 2 * 44100, frames);
        // The last two seconds may be at most 6 dB, about half the amplitude, below the average of
        // the whole piece: with a whole of 0.4 the ending must stay above about 0.2.
        EXPECT_GT(Decibels(ending), Decibels(whole) - 6) << "the loop thins out before it repeats";
    }
}

// Width: the side signal (left - right) against the middle (left + right).
// Brightness: the share of energy a 2 kHz high-pass lets through.
TEST_F(SoundFilesTest, MusicIsSpreadAcrossTheStereoFieldAndBright)
{
    for (const auto& [entry, decoded] : Sounds(true, false))
    {
        const DecodedSound& sound = *decoded;
        SCOPED_TRACE(entry->id);
        double mid = 0, side = 0, all = 0, high = 0;
        // A second-order high-pass at 2 kHz (bilinear transform, Q 0.707).
        const double w = 2 * M_PI * 2000 / 44100, alpha = std::sin(w) / (2 * 0.7071), c = std::cos(w);
        // All coefficients are divided by a0 beforehand, so the loop below needs no division; b2
        // equals b0 in a high-pass of this form.
        const double a0 = 1 + alpha, b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = b0, a1 = -2 * c / a0,
                     a2 = (1 - alpha) / a0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (size_t i = 0; i < sound.left.size(); ++i)
        {
            const double m = (double(sound.left[i]) + sound.right[i]) / 2,
                         s = (double(sound.left[i]) - sound.right[i]) / 2;
            mid += m * m;
            side += s * s;
            // The output depends on the two previous inputs and outputs. They are shifted only
            // after it has been computed, the older one first, or a value would be overwritten
            // before it was passed on.
            const double y = b0 * m + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = m;
            y2 = y1;
            y1 = y;
            // Brightness is measured on the middle signal alone, so its total is the energy of m,
            // the signal fed into the filter.
            all += m * m;
            high += y * y;
        }
        // Uses 10 and not 20 because these are sums of squares. The limit of -12 dB means the side
        // must hold more than about 6 percent of the middle's energy.
        const double width = 10 * std::log10(side / mid);
        EXPECT_GT(width, -12.0) << "side " << width << " dB against the middle";
        EXPECT_GT(high / all, 0.04) << "share above 2 kHz " << high / all;
        // Written to googletest's report, so the measured figures can be read even when the test
        // passes.
        RecordProperty(std::string(entry->id) + "_width_dB", std::to_string(width));
        RecordProperty(std::string(entry->id) + "_above_2kHz", std::to_string(high / all));
    }
}

// [SECTION] Determinism
TEST(GeneratorTest, SecondRunGivesIdenticalBytes)
{
    // A folder of this run's own: other builds may run the same test at the same time.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("tomoma-assets-rerun-" + std::to_string(std::random_device()()));
    std::filesystem::remove_all(dir);
    // The paths are in quotes because the command goes through the shell, which would split them
    // at a space.
    std::string command =
        std::string("\"") + TOMOMA_ASSETGEN + "\" generate \"" + dir.string() + "\" --jobs 2";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<std::string> files = {"resources.xml"};
    for (const ResourceEntry& e : ResourceTable())
    {
        files.push_back(e.file);
        // The glyph sheet of a font has no table entry of its own, so it is added by its name: the
        // description's, with the last four characters replaced.
        if (e.kind == ResourceKind::FONT)
            files.push_back(std::string(e.file).substr(0, std::string(e.file).size() - 4) + ".png");
    }
    for (const std::string& f : files)
    {
        std::string a = ReadFile(PROPERTIES + "/" + f), b = ReadFile((dir / f).string());
        // ReadFile gives "" for a missing file, so a file absent from both folders would compare
        // as equal without this check.
        EXPECT_FALSE(a.empty()) << f;
        // Compared inside EXPECT_TRUE so that a difference prints the file's name and not the
        // whole binary content.
        EXPECT_TRUE(a == b) << f << " differs between runs";
    }
    std::filesystem::remove_all(dir);
}
} // namespace
