/*
 * Decodes Ogg Vorbis to 16-bit samples through vorbisfile, which fetches its bytes by callbacks
 * that serve a memory block or a C file alike. OpenMemory and OpenFile set the input and hand over
 * to Start, which opens the stream, checks its format and stores rate, length and loop point for
 * Read and SeekToFrame to work with. Both close the previous stream first, and a failed open
 * leaves the object as Close does.
 */
#include "sound/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Rada
{
namespace
{
// A gap in the data is skipped; a stream of nothing but gaps is corrupt.
constexpr int MAX_HOLES = 64;
// Samples come out in the host's byte order.
constexpr int BIG_ENDIAN_HOST = std::endian::native == std::endian::big ? 1 : 0;

struct Source
{
    // Memory: Data, Size and Position; file: File.
    const uint8_t* Data = nullptr;
    size_t Size = 0;
    size_t Position = 0;
    FILE* File = nullptr;
};

// Follows fread: the result counts whole items, not bytes. With Size 10, Position 4 and items of 4
// bytes, (10 - 4) / 4 gives one item; Position moves to 8 and the last 2 bytes stay unread.
size_t ReadSource(void* theTarget, size_t theSize, size_t theCount, void* theSource)
{
    auto* source = static_cast<Source*>(theSource);
    if (theSize == 0)
        return 0;
    if (source->File != nullptr)
        return std::fread(theTarget, theSize, theCount, source->File);
    const size_t count = std::min(theCount, (source->Size - source->Position) / theSize);
    std::memcpy(theTarget, source->Data + source->Position, count * theSize);
    source->Position += count * theSize;
    return count;
}

int SeekSource(void* theSource, ogg_int64_t theOffset, int theWhence)
{
    auto* source = static_cast<Source*>(theSource);
    if (theWhence != SEEK_SET && theWhence != SEEK_CUR && theWhence != SEEK_END)
        return -1;
    if (source->File != nullptr)
        return std::fseek(source->File, long(theOffset), theWhence) == 0 ? 0 : -1;
    ogg_int64_t base = 0;
    if (theWhence == SEEK_CUR)
        base = ogg_int64_t(source->Position);
    else if (theWhence == SEEK_END)
        base = ogg_int64_t(source->Size);
    // Compared against base instead of adding first, so a huge offset cannot overflow. With Size
    // 100 and SEEK_END, offsets -100 to 0 pass; landing exactly on the end is allowed.
    if (theOffset < -base || theOffset > ogg_int64_t(source->Size) - base)
        return -1;
    source->Position = size_t(base + theOffset);
    return 0;
}

long TellSource(void* theSource)
{
    auto* source = static_cast<Source*>(theSource);
    return source->File != nullptr ? std::ftell(source->File) : long(source->Position);
}

// Case-insensitive "does theEntry start with theName followed by '='".
const char* ValueOf(const char* theEntry, const char* theName)
{
    // theName must be upper case, because theEntry alone is converted. "LoopStart=500" yields
    // "500", while "LOOPSTARTX=5" fails on the character after the name.
    size_t i = 0;
    for (; theName[i] != '\0'; ++i)
        if (theEntry[i] == '\0' || std::toupper(static_cast<unsigned char>(theEntry[i])) != theName[i])
            return nullptr;
    return theEntry[i] == '=' ? theEntry + i + 1 : nullptr;
}
} // namespace

// vorbisfile keeps the address of Input as its data source, so this must stay at one address while
// Open is set.
struct OggDecoder::State
{
    Source Input;
    OggVorbis_File File;
    bool Open = false;
};

OggDecoder::OggDecoder() : mState(std::make_unique<State>()) {}

OggDecoder::~OggDecoder()
{
    Close();
}

bool OggDecoder::IsOpen() const
{
    return mState->Open;
}

void OggDecoder::Close()
{
    // The stream is cleared before the C file under it is closed. Open guards the call because
    // vorbisfile releases its own state when an open fails.
    if (mState->Open)
        ov_clear(&mState->File);
    mState->Open = false;
    if (mState->Input.File != nullptr)
        std::fclose(mState->Input.File);
    mState->Input = Source();
    mChannels = 0;
    mRate = 0;
    mTotalFrames = -1;
    mLoopStart = 0;
    mHoles = 0;
}

bool OggDecoder::OpenMemory(const uint8_t* theData, size_t theSize)
{
    Close();
    mState->Input.Data = theData;
    mState->Input.Size = theData != nullptr ? theSize : 0;
    return Start();
}

bool OggDecoder::OpenFile(const std::string& thePath)
{
    Close();
    mState->Input.File = std::fopen(thePath.c_str(), "rb");
    return mState->Input.File != nullptr && Start();
}

bool OggDecoder::Start()
{
    // Without a close callback ov_clear leaves the C file alone, and Close shuts it.
    const ov_callbacks callbacks{ReadSource, SeekSource, nullptr, TellSource};
    if (ov_open_callbacks(&mState->Input, &mState->File, nullptr, 0, callbacks) != 0)
    {
        Close();
        return false;
    }
    mState->Open = true;
    const vorbis_info* info = ov_info(&mState->File, -1);
    if (info == nullptr || info->channels <= 0 || info->channels > MAX_CHANNELS || info->rate <= 0 ||
        info->rate > MAX_RATE)
    {
        Close();
        return false;
    }
    mChannels = info->channels;
    mRate = int32_t(info->rate);
    const ogg_int64_t total = ov_pcm_total(&mState->File, -1);
    mTotalFrames = total >= 0 ? int64_t(total) : -1;
    if (const vorbis_comment* comment = ov_comment(&mState->File, -1))
        mLoopStart = ParseLoopStart(comment->user_comments, comment->comments, mTotalFrames);
    return true;
}

// The first LOOPSTART entry decides, even if it is malformed. With 5000 frames in total, "1200"
// gives 1200 and "5000" gives 0; an unknown total also gives 0.
int64_t OggDecoder::ParseLoopStart(const char* const* theComments, int theCount, int64_t theTotalFrames)
{
    for (int i = 0; theComments != nullptr && i < theCount; ++i)
    {
        const char* value = theComments[i] != nullptr ? ValueOf(theComments[i], "LOOPSTART") : nullptr;
        if (value == nullptr)
            continue;
        int64_t frame = 0;
        if (*value == '\0')
            return 0;
        for (; *value != '\0'; ++value)
        {
            // Digits only, and no value past the end of the stream.
            if (*value < '0' || *value > '9' || frame > (INT64_MAX - 9) / 10)
                return 0;
            frame = frame * 10 + (*value - '0');
        }
        return theTotalFrames >= 0 && frame < theTotalFrames ? frame : 0;
    }
    return 0;
}

int OggDecoder::Read(int16_t* theOut, int theFrames)
{
    if (!mState->Open)
        return -1;
    const int frameBytes = 2 * mChannels;
    const int wanted = std::max(0, theFrames) * frameBytes;
    int got = 0;
    // ov_read may return less than asked, so the loop goes on until the request is filled or the
    // stream ends. An error returns -1 even when earlier rounds decoded frames.
    while (got < wanted)
    {
        int section = 0;
        const long count = ov_read(&mState->File, reinterpret_cast<char*>(theOut) + got, wanted - got,
                                   BIG_ENDIAN_HOST, 2, 1, &section);
        if (count == 0)
            break;
        // mHoles counts across calls from the opening of the stream; the 65th gap falls through
        // and returns -1 below.
        if (count == OV_HOLE && ++mHoles <= MAX_HOLES)
            continue;
        const vorbis_info* info = ov_info(&mState->File, section);
        if (count < 0 || info == nullptr || info->channels != mChannels || info->rate != mRate)
            return -1;
        got += int(count);
    }
    // vorbisfile hands out whole frames; a partial one would be a fault of the stream.
    return got / frameBytes;
}

bool OggDecoder::SeekToFrame(int64_t theFrame)
{
    return mState->Open && ov_pcm_seek(&mState->File, ogg_int64_t(theFrame)) == 0;
}
} // namespace Rada
