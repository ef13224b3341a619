/*
 * Stores synthesized clips in one binary file and reads them back. clipCacheKey() hashes the given
 * files and the running executable into a hex string, which changes when either does.
 * readClipCache() accepts a file whole or not at all, and writeClipCache() builds a temporary
 * file, renames it into place and then clears out older caches. Numbers are stored as raw memory,
 * so reader and writer must agree on the order and width of every field.
 */
#include "engine/sound/clip_cache.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;
constexpr char kMagic[8] = {'L', 'H', 'C', 'L', 'I', 'P', 'S', '1'};

struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void add(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    // The closing zero byte marks where a string ends, so "ab" then "c" hashes differently from
    // "a" then "bc".
    void add(const std::string& s) {
        add(s.data(), s.size());
        add("\0", 1);
    }
};

template <class T>
bool get(std::ifstream& in, T& v) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&v), sizeof v));
}

template <class T>
void put(std::ofstream& out, const T& v) {
    out.write(reinterpret_cast<const char*>(&v), sizeof v);
}

}  // namespace

std::string clipCacheKey(const std::vector<fs::path>& files) {
    Fnv f;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        // One unreadable file makes the whole key empty, so callers must treat an empty string as
        // no key.
        if (!in) return "";
        f.add(file.filename().string());
        char buf[65536];
        // The last, short read fails but still delivers bytes, hence the gcount() test: a
        // 70000-byte file comes as 65536 and then 4464.
        while (in.read(buf, sizeof buf) || in.gcount() > 0)
            f.add(buf, static_cast<std::size_t>(in.gcount()));
    }
    std::error_code ec;
    // Path, size and modification time stand in for the executable's contents, so a rebuilt
    // program gets another key. If the link cannot be read, the key covers the files alone.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        f.add(exe.string());
        const auto size = fs::file_size(exe, ec);
        if (!ec) f.add(&size, sizeof size);
        const auto stamp = fs::last_write_time(exe, ec).time_since_epoch().count();
        if (!ec) f.add(&stamp, sizeof stamp);
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(f.h));
    return hex;
}

bool readClipCache(const fs::path& file, std::vector<AudioClip>& out) {
    // Only a regular file (a pipe at the cache path would block the start),
    // and no clip longer than the bytes the file has left, so a damaged
    // length never asks for gigabytes.
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    const auto size = fs::file_size(file, ec);
    if (ec) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // A failed tellg() counts as nothing left, so any nonzero length checked against it is
    // refused.
    auto bytesLeft = [&]() -> std::uint64_t {
        const auto at = in.tellg();
        return at < 0 || static_cast<std::uint64_t>(at) > size
                   ? 0
                   : size - static_cast<std::uint64_t>(at);
    };
    char magic[8];
    if (!in.read(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0)
        return false;
    std::uint32_t count = 0;
    // Every clip takes more than one byte, so a count above the bytes left must be wrong and is
    // refused before the vector is sized.
    if (!get(in, count) || count > 100000 || count > bytesLeft()) return false;
    std::vector<AudioClip> clips(count);
    for (AudioClip& c : clips) {
        std::uint32_t nameLength = 0;
        std::int32_t rate = 0;
        std::uint8_t loops = 0;
        std::uint64_t frames = 0;
        if (!get(in, nameLength) || nameLength > 4096) return false;
        c.name.resize(nameLength);
        if (!in.read(c.name.data(), nameLength) || !get(in, rate) || !get(in, loops) ||
            !get(in, frames))
            return false;
        // The 2^32 limit has to be tested before the multiplication: 2^62 frames times 4 bytes
        // would wrap to 0 and pass the size check.
        if (rate <= 0 || frames > (std::uint64_t{1} << 32) || frames * sizeof(float) > bytesLeft())
            return false;
        c.sampleRate = rate;
        c.loops = loops != 0;
        c.samples.resize(frames);
        if (!in.read(reinterpret_cast<char*>(c.samples.data()),
                     static_cast<std::streamsize>(frames * sizeof(float))))
            return false;
    }
    // Bytes after the last clip mean the file does not match its own count, so it is refused.
    if (in.peek() != std::char_traits<char>::eof()) return false;
    // `out` is touched only here, so a caller's clips are unchanged after any failure.
    out = std::move(clips);
    return true;
}

void writeClipCache(const fs::path& file, const std::vector<const AudioClip*>& clips) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Our own temporary name: two games starting at once each write whole files.
    const fs::path temp = file.string() + ".tmp" + std::to_string(::getpid());
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(kMagic, sizeof kMagic);
        put(out, static_cast<std::uint32_t>(clips.size()));
        for (const AudioClip* c : clips) {
            put(out, static_cast<std::uint32_t>(c->name.size()));
            out.write(c->name.data(), static_cast<std::streamsize>(c->name.size()));
            put(out, static_cast<std::int32_t>(c->sampleRate));
            put(out, static_cast<std::uint8_t>(c->loops));
            put(out, static_cast<std::uint64_t>(c->samples.size()));
            out.write(reinterpret_cast<const char*>(c->samples.data()),
                      static_cast<std::streamsize>(c->samples.size() * sizeof(float)));
        }
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return;
        }
    }
    // On POSIX the rename replaces an existing file in one step, so a reader opens either the old
    // cache or the new one.
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return;
    }
    // Older caches (other recipes, other builds) are not read again.
    const std::string stem =
        file.filename().string().substr(0, file.filename().string().find('-') + 1);
    // For "clips-1a.bin" the stem is "clips-", so "clips-2b.bin" goes while files with other
    // prefixes stay. Another process's temporary file ends in ".tmp" and its process id, not
    // ".bin", so it is spared.
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path() != file && name.rfind(stem, 0) == 0 && entry.path().extension() == ".bin")
            fs::remove(entry.path(), ec);
    }
}

}  // namespace engine
