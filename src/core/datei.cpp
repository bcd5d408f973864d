// Windows-1252 conversion and safe file writing with POSIX calls.
#include "core/datei.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tarvik::core {

namespace {

// Unicode code points of Windows-1252 bytes 0x80..0x9F (0 = unassigned).
constexpr char32_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at text[i]; an invalid byte stands for itself as Latin-1.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    auto cont = [&](std::size_t k) {
        return i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    };
    auto bits = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[i + k]) & 0x3F); };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2 && cont(1)) {
        const char32_t c = (static_cast<char32_t>(b0 & 0x1F) << 6) | bits(1);
        i += 2;
        return c;
    }
    if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        const char32_t c = (static_cast<char32_t>(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2);
        i += 3;
        if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) return c;
        return 0xFFFD;
    }
    if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        i += 4;
        return 0xFFFD;  // beyond the Basic Multilingual Plane: never a Windows-1252 character
    }
    ++i;
    return b0;
}

std::string describeErrno(int err, const std::string& path) {
    std::string what;
    switch (err) {
        case ENOENT: what = "Datei oder Ordner nicht gefunden"; break;
        case EACCES: case EPERM: what = "Zugriff verweigert"; break;
        case ENOSPC: what = "Kein Speicherplatz mehr auf dem Datenträger"; break;
        case EROFS: what = "Der Datenträger ist schreibgeschützt"; break;
        case EISDIR: what = "Der Pfad ist ein Ordner"; break;
        case ENOTDIR: what = "Ein Teil des Pfades ist kein Ordner"; break;
        case ENAMETOOLONG: what = "Der Dateiname ist zu lang"; break;
        case EEXIST: what = "Die Datei existiert bereits"; break;
        default: what = "Ein-/Ausgabefehler (Fehlernummer " + std::to_string(err) + ")"; break;
    }
    return what + ": " + path;
}

}  // namespace

std::string toWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = decodeUtf8(utf8, i);
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (Cp1252High[k] == c) mapped = static_cast<char>(0x80 + k);
        // The five unassigned codes travel as the C1 controls of the same value, both ways.
        if (c >= 0x80 && c < 0xA0 && Cp1252High[c - 0x80] == 0) mapped = static_cast<char>(c);
        out += mapped;
    }
    return out;
}

std::string fromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b < 0xA0) appendUtf8(out, Cp1252High[b - 0x80] ? Cp1252High[b - 0x80] : b);
        else appendUtf8(out, b);
    }
    return out;
}

std::string mitLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

std::size_t ordnerLaenge(std::string_view path) {
    const std::size_t p = path.find_last_of(std::string_view("/\\"));
    return p == std::string_view::npos ? 0 : p + 1;
}

char pathSeparator() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

std::string writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp~";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return describeErrno(errno, path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            return describeErrno(err, path);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return describeErrno(err, path);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return describeErrno(err, path);
    }
    return {};
}

std::optional<std::string> readWholeFile(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        error = describeErrno(errno, path);
        return std::nullopt;
    }
    std::string data;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = describeErrno(errno, path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

}  // namespace tarvik::core
