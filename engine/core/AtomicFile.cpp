/*
 * Replaces, reads and backs up whole files through POSIX calls. Writes and copies share one path:
 * CreateTemporary opens a new file beside the target, the bytes are written and flushed, and a
 * rename puts them under the final name; a failure before that removes the temporary.
 * ReadRegularFile opens first and then judges the open descriptor, so the file it checks is the
 * file it reads. KeepAside builds on both, comparing the file with its newest copy before it
 * shifts the older copies and makes another. It has to run before the write that replaces the
 * damaged file.
 */
#include "engine/core/AtomicFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr const char* kTemporaryInfix = ".tmp.";
// A temporary this old belongs to a writer that died before renaming it (no
// write takes minutes); later writes sweep it away.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(10);

// The default argument takes errno at the moment of the call. Callers that must clean up first
// save the code and pass it in, because close and unlink can overwrite errno.
bool Fail(std::string* error, const std::string& what, int code = errno) {
    if (error) *error = what + ": " + std::strerror(code);
    return false;
}

// A bare name such as `save.json` has an empty parent path, which cannot be opened or listed as a
// folder, so the current folder stands in for it.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// A name no other writer uses at the same moment: the caller creates it
// with O_EXCL and asks again on a clash.
std::filesystem::path TemporaryName(const std::filesystem::path& target) {
    // Each thread has its own generator, so drawing a name needs no lock.
    thread_local std::mt19937_64 random{std::random_device{}() ^
                                        (static_cast<std::uint64_t>(::getpid()) << 32) ^
                                        static_cast<std::uint64_t>(
                                            std::chrono::steady_clock::now().time_since_epoch().count())};
    // Sixteen hex digits and the terminating zero.
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    std::filesystem::path temp = target;
    temp += kTemporaryInfix;
    temp += suffix;
    return temp;
}

// Removes the temporaries of `target` that writers killed mid-write left behind.
void SweepStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = target.filename().string() + kTemporaryInfix;
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code ec;
    // The error-code forms keep this from throwing on file system errors: a folder that cannot be
    // listed ends the sweep, and the write that follows still goes ahead.
    for (std::filesystem::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The name must continue past the prefix, so for `a.txt` the entry `a.txt.tmp.` plus
        // digits qualifies and `a.txt` itself does not.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::error_code timeError;
        const auto written = std::filesystem::last_write_time(it->path(), timeError);
        // A younger temporary may belong to a writer still at work, so it is left alone, as is one
        // whose age cannot be read.
        if (!timeError && now - written > kStaleTemporaryAge) std::filesystem::remove(it->path(), timeError);
    }
}

// Only a name clash leads to another try. Other errors return -1 at once with errno intact for the
// caller's message, and `temp` holds the last name tried.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temp) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        temp = TemporaryName(target);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Files up to this size are compared before a copy is kept (so a save that
// fails again and again keeps one copy of the damage, not many).
constexpr std::size_t kCompareLimit = 64u << 20;

// Two files count as the same only when both could be read within the limit. A failed read
// therefore leads to one more copy rather than to a skipped one.
bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    FileRead x = ReadRegularFile(a, kCompareLimit), y = ReadRegularFile(b, kCompareLimit);
    return x && y && x.bytes == y.bytes;
}

// Copies a regular file to `target` in pieces (it may be large), with the
// same temporary-and-rename care as a write.
bool CopyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& target, std::string* error) {
    int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (in < 0) return Fail(error, "cannot open " + from.string());
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        if (error) *error = from.string() + " is not a regular file";
        return false;
    }
    std::filesystem::path temp;
    int out = CreateTemporary(target, temp);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        return Fail(error, "cannot create a temporary file beside " + target.string(), code);
    }
    // The code is saved before the cleanup calls can change errno, so the message names the
    // original failure.
    auto abandon = [&](const std::string& what) {
        const int code = errno;
        ::close(in);
        ::close(out);
        ::unlink(temp.c_str());
        return Fail(error, what, code);
    };
    std::vector<char> buffer(1 << 16);
    for (;;) {
        ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot read " + from.string());
        }
        if (n == 0) break;
        // A write may accept fewer bytes than it was offered, so the rest of the piece is offered
        // again from `done`.
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                return abandon("cannot write " + temp.string());
            }
            done += w;
        }
    }
    ::close(in);
    // `in` is closed by this point, so the failure paths from here on clean up by hand instead of
    // calling `abandon`, which would close it a second time.
    if (::fsync(out) != 0) {
        in = -1;
        const int code = errno;
        ::close(out);
        ::unlink(temp.c_str());
        return Fail(error, "cannot flush " + temp.string(), code);
    }
    ::close(out);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot name the copy " + target.string(), code);
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes, std::string* error) {
    SweepStaleTemporaries(target);
    std::filesystem::path temp;
    int fd = CreateTemporary(target, temp);
    if (fd < 0) return Fail(error, "cannot create a temporary file beside " + target.string());
    auto abandon = [&](const std::string& what) {
        const int code = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, what, code);
    };
    const std::byte* data = bytes.data();
    std::size_t left = bytes.size();
    // Empty input skips the loop and still replaces the target, with an empty file.
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("cannot write " + temp.string());
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The flush has to come before the rename; otherwise a crash could leave the target's name on
    // data that never reached the disk.
    if (::fsync(fd) != 0) return abandon("cannot flush " + temp.string());
    // Some file systems report a write error only at close, so its result decides whether the
    // rename may happen. `abandon` is not used because it would close the descriptor again.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot close " + temp.string(), code);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temp.c_str());
        return Fail(error, "cannot replace " + target.string(), code);
    }
    // Make the rename itself durable.
    int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so trouble with flushing its folder is not reported as a
    // failed write.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& target, const std::string& text, std::string* error) {
    return WriteFileAtomically(target, std::as_bytes(std::span(text.data(), text.size())), error);
}

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead result;
    // Non-blocking, so that opening a FIFO returns at once; only a regular
    // file is then read.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // The result starts out as Absent with no error text, which is the answer for a missing
        // file.
        if (errno == ENOENT) return result;
        result.state = FileReadState::Failed;
        result.error = errno == ELOOP ? "is a loop of symbolic links" : std::string("cannot be opened: ") + std::strerror(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const bool folder = S_ISDIR(info.st_mode);
        ::close(fd);
        result.state = FileReadState::NotRegular;
        result.error = folder ? "is a folder, not a file" : "is not a regular file";
        return result;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        result.state = FileReadState::TooLarge;
        result.error = "is " + std::to_string(info.st_size) + " bytes, more than " + std::to_string(maxBytes);
        return result;
    }
    // The reported size is only a first guess. For 10000 bytes the buffer fills, grows to 20000,
    // the next read returns 0, and the final resize cuts it back to 10000.
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    for (;;) {
        if (got == result.bytes.size()) {
            // The file may have grown since fstat: read on, within the limit.
            if (got >= maxBytes) {
                // At the limit the buffer cannot grow, so a single extra byte is requested to tell
                // a file that ends exactly there from one that goes on.
                char probe;
                ssize_t more = ::read(fd, &probe, 1);
                if (more > 0) {
                    ::close(fd);
                    result = FileRead{FileReadState::TooLarge, {}, "grew past " + std::to_string(maxBytes) + " bytes"};
                    return result;
                }
                break;
            }
            // Doubling keeps the number of reallocations low, the 4096 minimum gets an empty
            // buffer started, and the cap keeps the buffer within `maxBytes`.
            result.bytes.resize(std::min(maxBytes, std::max<std::size_t>(got * 2, got + 4096)));
        }
        ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            ::close(fd);
            result = FileRead{FileReadState::Failed, {}, std::string("cannot be read: ") + std::strerror(code)};
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    result.bytes.resize(got);
    result.state = FileReadState::Read;
    return result;
}

std::optional<std::vector<std::byte>> ReadWholeFile(const std::filesystem::path& file) {
    FileRead read = ReadRegularFile(file);
    if (!read) return std::nullopt;
    return std::move(read.bytes);
}

std::filesystem::path KeptAsideName(const std::filesystem::path& file, int n) {
    std::filesystem::path name = file;
    name += ".unreadable";
    if (n > 1) {
        name += '.';
        name += std::to_string(n);
    }
    return name;
}

bool KeepAside(const std::filesystem::path& file, std::string* error) {
    struct stat current {};
    // With no file there is nothing to keep, and that counts as success.
    if (::stat(file.c_str(), &current) != 0) return errno == ENOENT ? true : Fail(error, "cannot look at " + file.string());
    const std::filesystem::path newest = KeptAsideName(file, 1);
    struct stat kept {};
    // Comparing sizes first avoids reading both files when they plainly differ.
    if (::stat(newest.c_str(), &kept) == 0 && kept.st_size == current.st_size && SameBytes(file, newest)) return true;
    // Only the copies before the first free number move on, so a copy that
    // failed (a full disk) does not push older ones out.
    int free = kKeptAsideCopies;
    // The last slot is not tested: if the earlier ones are taken, `free` stays at the last number,
    // whose copy is then overwritten. lstat makes a dangling link count as taken.
    for (int n = 1; n < kKeptAsideCopies; ++n) {
        struct stat slot {};
        if (::lstat(KeptAsideName(file, n).c_str(), &slot) != 0 && errno == ENOENT) {
            free = n;
            break;
        }
    }
    // Going from high to low moves each copy out before the next one needs its name. With copies 1
    // and 2 present, `free` is 3, so 2 becomes 3, 1 becomes 2, and name 1 is open for the new
    // copy.
    for (int n = free - 1; n >= 1; --n) {
        const std::filesystem::path from = KeptAsideName(file, n), to = KeptAsideName(file, n + 1);
        if (::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT)
            return Fail(error, "cannot move " + from.string() + " on to " + to.string());
    }
    // A copy, not a move: the file stays in place for any reader until a
    // write replaces it, so no reader finds it missing in between.
    return CopyFileAtomically(file, newest, error);
}

}  // namespace engine
