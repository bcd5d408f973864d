// Windows-1252 conversion and safe file writing with POSIX calls.
#include "core/datei.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/utf8.h"
#include "core/zitat.h"

namespace tarvik::core {

namespace {

// Unicode code points of Windows-1252 bytes 0x80..0x9F (0 = unassigned).
constexpr char32_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one character at text[i] for the conversion to Windows-1252: a malformed sequence of
// three or four bytes is one character without a code there, any other malformed byte stands
// for itself as Latin-1.
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    char32_t c = 0;
    if (const std::size_t len = utf8Zeichen(text, i, c)) {
        i += len;
        return c;
    }
    const std::size_t folge = utf8Folge(text, i);
    if (static_cast<unsigned char>(text[i]) >= 0xE0 && folge > 1) {
        i += folge;
        return 0xFFFD;
    }
    return static_cast<unsigned char>(text[i++]);
}

std::string describeErrno(int err, const std::string& path) {
    std::string what;
    switch (err) {
        case ENOENT: what = "Datei oder Ordner nicht gefunden"; break;
        case EACCES: case EPERM: what = "Zugriff verweigert"; break;
        case ENOSPC: what = "Kein Speicherplatz mehr auf dem Datenträger"; break;
        case EDQUOT: what = "Das Speicherkontingent auf dem Datenträger ist erschöpft"; break;
        case EROFS: what = "Der Datenträger ist schreibgeschützt"; break;
        case EISDIR: what = "Der Pfad ist ein Ordner"; break;
        case ENOTDIR: what = "Ein Teil des Pfades ist kein Ordner"; break;
        case ENAMETOOLONG: what = "Der Dateiname ist zu lang"; break;
        case EEXIST: what = "Die Datei existiert bereits"; break;
        case ELOOP: what = "Zu viele symbolische Verknüpfungen (eine Schleife?)"; break;
        case EFBIG: what = "Die Datei ist zu groß"; break;
        case EIO: what = "Ein-/Ausgabefehler des Datenträgers"; break;
        default: what = "Ein-/Ausgabefehler (Fehlernummer " + std::to_string(err) + ")"; break;
    }
    return what + ": " + pfadZitat(path);
}

// What a path is when it is no regular file; "" for a regular file.
std::string keineDatei(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "Der Pfad ist ein Ordner";
    if (S_ISFIFO(mode)) return "Keine gewöhnliche Datei, sondern eine Pipe (FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "Keine gewöhnliche Datei, sondern ein Gerät";
    if (S_ISSOCK(mode)) return "Keine gewöhnliche Datei, sondern ein Socket";
    return "Keine gewöhnliche Datei";
}

// Twelve hex digits from the kernel's random source; clock and counter where it fails.
std::string zufallsName() {
    static const char hex[] = "0123456789abcdef";
    static std::atomic<unsigned> zaehler{0};
    unsigned char r[6] = {};
    if (::getrandom(r, sizeof r, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof r)) {
        const auto t = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        const std::uint64_t v = t ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^ (zaehler++ * 0x9E3779B97F4A7C15ull);
        for (int k = 0; k < 6; ++k) r[k] = static_cast<unsigned char>(v >> (8 * k));
    }
    std::string s;
    for (unsigned char c : r) {
        s += hex[c >> 4];
        s += hex[c & 0xF];
    }
    return s;
}

// A new file for writing, of a fresh name "." + name + "." + random + ".tmp~" in `ordner` (empty
// or with its final separator), created only where nothing of that name exists: never an old
// temporary file, a planted link or a FIFO, and never the file of another copy. The descriptor,
// or -1 with errno; its path in `temp`.
int neueTemporaereDatei(const std::string& ordner, const std::string& name, std::string& temp) {
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        temp = ordner + "." + name + "." + zufallsName() + ".tmp~";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    return fd;
}

bool schreibeAlles(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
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
    // The old file lends the new one its permission bits (and, for root, its owner); a path
    // that is a folder, FIFO or device is never replaced by a file.
    struct stat alt {};
    const bool gibtEs = ::stat(path.c_str(), &alt) == 0;
    if (gibtEs && !S_ISREG(alt.st_mode)) return keineDatei(alt.st_mode) + ": " + pfadZitat(path);

    const std::size_t cut = path.find_last_of(pathSeparator());
    const std::string ordner = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    std::string temp;
    const int fd = neueTemporaereDatei(ordner, name, temp);
    if (fd < 0) return describeErrno(errno, path);

    auto aufgeben = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return describeErrno(err, path);
    };
    if (!schreibeAlles(fd, bytes)) return aufgeben(errno);
    if (gibtEs) {
        // Best effort: root keeps the user's file the user's; a refusal leaves it root's.
        if (::geteuid() == 0 && (alt.st_uid != ::geteuid() || alt.st_gid != ::getegid())) {
            [[maybe_unused]] const int geaendert = ::fchown(fd, alt.st_uid, alt.st_gid);
        }
        if (::fchmod(fd, alt.st_mode & 0777) != 0) return aufgeben(errno);
    }
    if (::fsync(fd) != 0) return aufgeben(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return describeErrno(err, path);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return describeErrno(err, path);
    }
    // The rename itself reaches the disk with the folder; a folder that cannot be synced
    // (some network file systems) still holds the complete file.
    const int dir = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

bool ordnerBeschreibbar(const std::string& folder) {
    std::string temp;
    const int fd = neueTemporaereDatei(folder + pathSeparator(), "tarvik-probe", temp);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(temp.c_str());
    return true;
}

std::optional<std::string> readWholeFile(const std::string& path, std::string& error, std::size_t maxBytes) {
    // Checked before opening, so a FIFO or device is never opened at all, and again on the open
    // file (O_NONBLOCK: opening a FIFO swapped in meanwhile does not wait for a writer).
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = describeErrno(errno, path);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        error = keineDatei(st.st_mode) + ": " + pfadZitat(path);
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = describeErrno(errno, path);
        return std::nullopt;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = keineDatei(st.st_mode) + ": " + pfadZitat(path);
        ::close(fd);
        return std::nullopt;
    }
    auto zuGross = [&] {
        error = "Die Datei ist größer als " + std::to_string(maxBytes) + " Bytes: " + pfadZitat(path);
        ::close(fd);
        return std::nullopt;
    };
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return zuGross();
    std::string data;
    data.reserve(static_cast<std::size_t>(st.st_size));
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
        // The file may grow while it is read: the limit holds for what is read, not what was seen.
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) return zuGross();
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return data;
}

}  // namespace tarvik::core
