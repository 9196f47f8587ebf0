#include "sound/OggFile.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace Rada
{

namespace
{
constexpr int MAX_CHANNELS = 8;
constexpr long MAX_RATE = 384000;
// The stream's own total only sizes the first allocation, so a corrupt header
// cannot ask for more than this; real data still grows the buffer as decoded.
constexpr int64_t MAX_RESERVED_BYTES = 64 << 20;
constexpr int MAX_HOLES = 64;

struct MemoryStream
{
    const uint8_t* Data;
    size_t Size;
    size_t Position;
};

size_t ReadMemory(void* theTarget, size_t theSize, size_t theCount, void* theSource)
{
    auto* stream = static_cast<MemoryStream*>(theSource);
    if (theSize == 0)
        return 0;
    const size_t count = std::min(theCount, (stream->Size - stream->Position) / theSize);
    std::memcpy(theTarget, stream->Data + stream->Position, count * theSize);
    stream->Position += count * theSize;
    return count;
}

int SeekMemory(void* theSource, ogg_int64_t theOffset, int theWhence)
{
    auto* stream = static_cast<MemoryStream*>(theSource);
    ogg_int64_t base = 0;
    if (theWhence == SEEK_CUR)
        base = ogg_int64_t(stream->Position);
    else if (theWhence == SEEK_END)
        base = ogg_int64_t(stream->Size);
    else if (theWhence != SEEK_SET)
        return -1;
    if (theOffset < -base || theOffset > ogg_int64_t(stream->Size) - base)
        return -1;
    stream->Position = size_t(base + theOffset);
    return 0;
}

long TellMemory(void* theSource)
{
    return long(static_cast<MemoryStream*>(theSource)->Position);
}
} // namespace

bool OggFile::Decode(const uint8_t* theData, size_t theSize, PcmData& theResult)
{
    MemoryStream stream{theData, theSize, 0};
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    OggVorbis_File file;
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0)
        return false;

    bool ok = false;
    const vorbis_info* info = ov_info(&file, -1);
    if (info != nullptr && info->channels > 0 && info->channels <= MAX_CHANNELS && info->rate > 0 &&
        info->rate <= MAX_RATE)
    {
        theResult = PcmData();
        theResult.Channels = info->channels;
        theResult.Rate = int32_t(info->rate);
        theResult.BitsPerSample = 16;
        const ogg_int64_t total = ov_pcm_total(&file, -1);
        if (total > 0)
            theResult.Bytes.reserve(
                size_t(std::min<int64_t>(total * 2 * info->channels, MAX_RESERVED_BYTES)));

        char block[8192];
        int section = 0;
        int holes = 0;
        ok = true;
        for (;;)
        {
            const long got = ov_read(&file, block, sizeof block, 0, 2, 1, &section);
            if (got == 0)
                break;
            // A gap in the data is skipped; a stream of nothing but gaps is corrupt.
            if (got == OV_HOLE && ++holes <= MAX_HOLES)
                continue;
            const vorbis_info* current = ov_info(&file, section);
            if (got < 0 || current == nullptr || current->channels != theResult.Channels ||
                current->rate != theResult.Rate)
            {
                ok = false;
                break;
            }
            theResult.Bytes.insert(theResult.Bytes.end(), block, block + got);
        }
        const size_t blockAlign = size_t(theResult.BlockAlign());
        theResult.Bytes.resize(theResult.Bytes.size() - theResult.Bytes.size() % blockAlign);
    }
    ov_clear(&file);
    return ok;
}
} // namespace Rada
