/*
 * Encodes a rendered Synth with libvorbis and writes the result as Ogg pages, each going to disk
 * as soon as the stream yields it. Data runs from float samples through analysis blocks and
 * packets to pages, and the three header packets must go in first. A failed page write is
 * remembered in one flag, which is returned once the encoder has been drained and torn down.
 */
#include "OggWriter.h"
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vorbis/vorbisenc.h>

namespace Rada
{
namespace
{
bool WritePage(FILE* f, const ogg_page& page)
{
    return std::fwrite(page.header, 1, size_t(page.header_len), f) == size_t(page.header_len) &&
           std::fwrite(page.body, 1, size_t(page.body_len), f) == size_t(page.body_len);
}
} // namespace

bool WriteOggVorbis(const Synth& sound, const std::string& path, float quality, const std::string& title)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, SAMPLE_RATE, quality) != 0)
    {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    vorbis_comment_add_tag(&comment, "ALBUM", "Tomoma deluxe");
    if (sound.LoopStart() > 0)
        vorbis_comment_add_tag(&comment, "LOOPSTART", std::to_string(sound.LoopStart()).c_str());
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x746f6d61);

    bool ok = true;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces the headers out although they may not fill a page, so the audio packets
    // start on a fresh page, as Ogg Vorbis requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        ok = ok && WritePage(file.get(), page);

    const int chunk = 4096;
    int done = 0;
    bool ended = false;
    while (!ended)
    {
        // 10000 frames go in as 4096, 4096 and 1808; the next pass finds n at 0 and writes zero
        // samples, which tells libvorbis that the input has ended.
        int n = std::min(chunk, sound.Frames() - done);
        if (n > 0)
        {
            float** buffer = vorbis_analysis_buffer(&dsp, n);
            for (int i = 0; i < n; ++i)
            {
                buffer[0][i] = sound.Left()[done + i];
                buffer[1][i] = sound.Right()[done + i];
            }
            vorbis_analysis_wrote(&dsp, n);
            done += n;
        }
        else
            vorbis_analysis_wrote(&dsp, 0);
        while (vorbis_analysis_blockout(&dsp, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0)
            {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                {
                    // After a failed write the short circuit stops further writing, but encoding
                    // goes on, because the outer loop ends only at the end-of-stream page.
                    ok = ok && WritePage(file.get(), page);
                    if (ogg_page_eos(&page))
                        ended = true;
                }
            }
        }
    }
    // Teardown runs in reverse of setup: the analysis state refers to info, so info is cleared
    // last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return ok;
}
} // namespace Rada
