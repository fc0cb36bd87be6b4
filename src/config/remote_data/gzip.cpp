/*
 * Packs and unpacks gzip data in memory with zlib, throwing std::runtime_error on failure.
 * Compression runs in one call into a buffer sized beforehand; decompression grows its output
 * chunk by chunk, since the final size is not known. Both release the zlib state before a failed
 * run leaves the function.
 */
#include "config/remote_data/gzip.h"

#include <zlib.h>

#include <stdexcept>
#include <string>

namespace game {
namespace {

// 15 is zlib's largest window, 32 KB; adding 16 selects the gzip wrapper instead of the zlib one.
constexpr int kGzipWindowBits = 15 + 16;
constexpr size_t kChunk = 16 * 1024;

[[noreturn]] void Fail(const std::string& what, const z_stream& stream) {
    throw std::runtime_error("gzip: " + what + (stream.msg != nullptr ? std::string(": ") + stream.msg : ""));
}

}  // namespace

std::vector<uint8_t> GzipCompress(std::span<const uint8_t> bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        Fail("cannot start the compressor", stream);
    // deflateBound gives the worst-case size, which lets a single Z_FINISH call complete; the
    // buffer is cut to total_out afterwards.
    std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) throw std::runtime_error("gzip: compression did not finish");
    return out;
}

std::vector<uint8_t> GzipDecompress(std::span<const uint8_t> bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) Fail("cannot start the decompressor", stream);
    std::vector<uint8_t> out;
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    try {
        while (true) {
            const size_t before = out.size();
            out.resize(before + kChunk);
            stream.next_out = out.data() + before;
            stream.avail_out = static_cast<uInt>(kChunk);
            const int status = inflate(&stream, Z_NO_FLUSH);
            // Keeps only what was written: with 6384 of the 16384 bytes left over, the output
            // grows by 10000.
            out.resize(before + kChunk - stream.avail_out);
            // Checked after each chunk, so the output passes the limit by at most one chunk before
            // this throws.
            if (out.size() > kMaxInflatedBytes) Fail("content larger than the limit", stream);
            if (status == Z_STREAM_END) {
                // A gzip file may hold several members in a row. Input left after one is read as
                // the next member and its content appended, so trailing bytes that are not gzip
                // end as a corrupt stream.
                if (stream.avail_in == 0) break;
                if (inflateReset(&stream) != Z_OK) Fail("cannot restart the decompressor", stream);
                continue;
            }
            if (status == Z_OK) continue;
            // No progress with no input left means the end marker never came; empty input ends
            // here too.
            if (status == Z_BUF_ERROR && stream.avail_in == 0) Fail("stream is truncated", stream);
            Fail("stream is corrupt", stream);
        }
    } catch (...) {
        inflateEnd(&stream);
        throw;
    }
    inflateEnd(&stream);
    return out;
}

}  // namespace game
