// File side of the key-value store: loading with quarantine of bad files, and the atomic replace.
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Json.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>

namespace eng {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

std::atomic<bool> crashBeforeRename{false};

// Temporary files are "<file>.tmp.<pid>.<n>", new for every save, so two stores on one folder (in this
// process or another) never write into the same one. The ones being written right now in this process
// are listed so an Open elsewhere in it does not take them for leftovers.
std::atomic<unsigned> tempCounter{0};
std::mutex tempsMutex;
std::set<std::string> tempsInFlight;

std::filesystem::path NewTempPath(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(tempCounter++);
    return temp;
}

void MarkInFlight(const std::filesystem::path& temp, bool on) {
    std::lock_guard<std::mutex> lock(tempsMutex);
    if (on) tempsInFlight.insert(temp.string());
    else tempsInFlight.erase(temp.string());
}

// A temporary file left by a save that never reached its rename (a crash, a kill): one of the old single
// name, or one whose writer is gone. Another live process's temp file may be in the middle of its save.
bool IsStaleTemp(const std::filesystem::path& path, std::string_view fileName) {
    const std::string name = path.filename().string();
    const std::string prefix = std::string(fileName) + ".tmp";
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    std::string_view rest = std::string_view(name).substr(prefix.size());
    if (rest.empty()) return true;
    if (rest[0] != '.') return false;
    rest.remove_prefix(1);
    long pid = 0;
    auto parsed = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (parsed.ec != std::errc() || parsed.ptr == rest.data() || parsed.ptr == rest.data() + rest.size() ||
        *parsed.ptr != '.' || pid <= 0)
        return false;
    if (pid == ::getpid()) {
        std::lock_guard<std::mutex> lock(tempsMutex);
        return tempsInFlight.count(path.string()) == 0;
    }
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void RemoveStaleTemps(const std::filesystem::path& folder, std::string_view fileName) {
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (IsStaleTemp(it->path(), fileName)) stale.push_back(it->path());
    for (const auto& path : stale) {
        if (!std::filesystem::remove(path, ec) && ec)
            Log::Warning("KeyValueStore: cannot remove the leftover " + path.string() + ": " + ec.message());
    }
}

// Writes all of `data` to an fd, retrying short writes and interrupts.
bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here is not worth failing the save over.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

enum class ReadOutcome { Missing, Read, Unreadable };

// `file` with its symbolic links followed, link by link, as far as they go: the file a link names may
// not exist yet (a first save into a synced folder). A loop of links gives back the last one reached.
std::filesystem::path FollowLinks(const std::filesystem::path& file) {
    std::filesystem::path at = file;
    std::error_code ec;
    for (int hops = 0; hops < 40; ++hops) {
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec))) return at;
        std::filesystem::path next = std::filesystem::read_symlink(at, ec);
        if (ec) return at;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return at;
}

ReadOutcome ReadWholeFile(const std::filesystem::path& file, std::string& out) {
    std::error_code ec;
    auto status = std::filesystem::symlink_status(file, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) return ReadOutcome::Missing;
    if (status.type() != std::filesystem::file_type::regular) return ReadOutcome::Unreadable;
    std::ifstream in(file, std::ios::binary);
    if (!in) return ReadOutcome::Unreadable;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return ReadOutcome::Unreadable;
    out = std::move(buffer).str();
    return ReadOutcome::Read;
}

// The values of a store file's text; empty with `problem` set when it is not a JSON object of strings.
std::map<std::string, std::string, std::less<>> ParseStore(const std::string& text, std::string& problem) {
    std::map<std::string, std::string, std::less<>> values;
    nlohmann::json doc = JsonParseOrDiscarded(text);
    if (doc.is_discarded()) {
        problem = "is not valid JSON";
    } else if (!doc.is_object()) {
        problem = "is not a JSON object";
    } else {
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (!it.value().is_string()) {
                problem = "holds a value that is not a string (key \"" + it.key() + "\")";
                values.clear();
                break;
            }
            values.emplace(it.key(), it.value().get<std::string>());
        }
    }
    return values;
}

// Replaces `file` with `text` all at once: a temporary file beside it, flushed, then renamed over it.
// Empty on success, else why not.
std::string ReplaceFile(const std::filesystem::path& file, const std::string& text, bool crashBefore) {
    const std::filesystem::path temp = NewTempPath(file);
    MarkInFlight(temp, true);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        MarkInFlight(temp, false);
        return "cannot write " + temp.string() + ": " + ErrnoText();
    }
    bool ok = WriteAll(fd, text);
    std::string why = ok ? std::string() : ErrnoText();
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = ErrnoText();
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = ErrnoText();
    }
    if (ok && crashBefore) {
        MarkInFlight(temp, false);
        return "simulated crash before replacing " + file.string();
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        why = ErrnoText();
    }
    MarkInFlight(temp, false);
    if (!ok) {
        ::unlink(temp.c_str());
        return "saving " + file.string() + " failed: " + why;
    }
    SyncFolder(file.parent_path());
    return {};
}

}  // namespace

// The lock on a store's folder, shared by every store of this process on that folder and let go with
// the last of them. Another process's lock means another copy of the game.
struct KeyValueStore::FolderLock {
    int fd = -1;
    std::string key;
    ~FolderLock();
};

namespace {

std::mutex locksMutex;
std::map<std::string, std::weak_ptr<void>>& HeldLocks() {
    static auto* held = new std::map<std::string, std::weak_ptr<void>>;
    return *held;
}

}  // namespace

KeyValueStore::FolderLock::~FolderLock() {
    std::lock_guard<std::mutex> guard(locksMutex);
    HeldLocks().erase(key);
    if (fd >= 0) ::close(fd);  // lets go of the lock
}

std::filesystem::path KeyValueStore::PreviousPath(const std::filesystem::path& target) {
    std::filesystem::path prev = target;
    prev += ".prev";
    return prev;
}

KeyValueStore::KeyValueStore(const std::filesystem::path& folder, std::string_view fileName) { Open(folder, fileName); }

bool KeyValueStore::Open(const std::filesystem::path& folder, std::string_view fileName) {
    Close();
    if (folder.empty() || fileName.empty() || fileName.find('/') != std::string_view::npos || fileName == "." ||
        fileName == "..") {
        Log::Error("KeyValueStore: needs a folder and a plain file name");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Error("KeyValueStore: cannot use folder " + folder.string());
        return false;
    }
    folder_ = folder;
    file_ = folder / std::string(fileName);
    target_ = FollowLinks(file_);
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(target_, ec))) {
        Log::Error("KeyValueStore: " + file_.string() +
                   " is a symbolic link that leads round in a loop; the store stays closed");
        Close();
        return false;
    }
    if (target_ != file_)
        Log::Info("KeyValueStore: " + file_.string() + " links to " + target_.string() + ", saving there");

    // The lock: this process may already hold it through another store on the folder.
    const std::string lockPath = (folder_ / (std::string(fileName) + ".lock")).string();
    {
        std::lock_guard<std::mutex> guard(locksMutex);
        if (auto held = HeldLocks()[lockPath].lock()) {
            lock_ = std::static_pointer_cast<FolderLock>(held);
        } else {
            const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                auto made = std::make_shared<FolderLock>();
                made->fd = fd;
                made->key = lockPath;
                // The holder's process id, for the other copy's message.
                const std::string pid = std::to_string(::getpid()) + "\n";
                if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
                HeldLocks()[lockPath] = made;
                lock_ = std::move(made);
            } else if (fd >= 0 && errno == EWOULDBLOCK) {
                char buf[32] = {};
                const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
                std::string holder = n > 0 ? std::string(buf, std::size_t(n)) : std::string();
                while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
                ::close(fd);
                readOnly_ = true;
                Log::Warning("KeyValueStore: another copy of the game" +
                             (holder.empty() ? std::string() : " (process " + holder + ")") + " is using " +
                             folder_.string() + "; this copy reads it but runs without saving");
            } else {
                // No lock to be had (a read-only folder, a file system without locks): saving goes on
                // unguarded, as it always did there.
                if (fd >= 0) ::close(fd);
                Log::Warning("KeyValueStore: cannot lock " + lockPath + ": " + ErrnoText());
            }
            if (!lock_) HeldLocks().erase(lockPath);
        }
    }
    if (!readOnly_) {
        RemoveStaleTemps(folder_, fileName);
        if (target_.parent_path() != folder_ || target_.filename() != file_.filename())
            RemoveStaleTemps(target_.parent_path(), target_.filename().string());
        RemoveStaleTemps(target_.parent_path(), PreviousPath(target_).filename().string());
    }

    std::string text;
    ReadOutcome outcome = ReadWholeFile(target_, text);
    if (outcome == ReadOutcome::Missing) {
        open_ = true;
        return true;
    }

    std::string problem;
    if (outcome == ReadOutcome::Unreadable) problem = "cannot be read";
    else values_ = ParseStore(text, problem);
    if (problem.empty()) {
        onDisk_ = std::move(text);
        open_ = true;
        return true;
    }

    // What the last save kept before replacing the file, when it is sound.
    const std::string shown = target_ == file_ ? file_.string() : file_.string() + " (" + target_.string() + ")";
    std::map<std::string, std::string, std::less<>> previous;
    bool havePrevious = false;
    {
        std::string prevText, prevProblem;
        if (ReadWholeFile(PreviousPath(target_), prevText) == ReadOutcome::Read) {
            previous = ParseStore(prevText, prevProblem);
            havePrevious = prevProblem.empty();
        }
    }
    const std::string goingOn = havePrevious ? ", going on from the last good copy " + PreviousPath(target_).string()
                                             : ", starting with an empty store";
    values_.clear();
    if (readOnly_) {
        // The other copy owns the file and what to do with it; this one only reads.
        Log::Error("KeyValueStore: " + shown + " " + problem + goingOn);
        values_ = std::move(previous);
        recoveredFromPrevious_ = havePrevious;
        open_ = true;
        return true;
    }
    // Keep the bad file for a human to look at: the first free "<file>.bad[.N]", beside the file itself
    // (the file a link points at is moved, the link stays).
    std::filesystem::path aside;
    for (int n = 0; n < 1000 && aside.empty(); ++n) {
        std::filesystem::path candidate = target_;
        candidate += (n == 0) ? std::string(".bad") : ".bad." + std::to_string(n);
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) aside = candidate;
    }
    if (!aside.empty()) std::filesystem::rename(target_, aside, ec);
    if (aside.empty() || ec) {
        Log::Error("KeyValueStore: " + shown + " " + problem +
                   " and could not be moved aside; the store stays closed so it is not overwritten");
        Close();
        return false;
    }
    quarantine_ = aside;
    Log::Error("KeyValueStore: " + shown + " " + problem + "; kept as " + aside.string() + goingOn);
    values_ = std::move(previous);
    recoveredFromPrevious_ = havePrevious;
    open_ = true;
    return true;
}

void KeyValueStore::Close() {
    values_.clear();
    folder_.clear();
    file_.clear();
    target_.clear();
    quarantine_.clear();
    onDisk_.reset();
    lock_.reset();
    open_ = false;
    readOnly_ = false;
    recoveredFromPrevious_ = false;
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it != values_.end() ? it->second : std::string(fallback);
}

bool KeyValueStore::SetString(std::string_view key, std::string_view value) {
    if (key.empty() || !IsValidUtf8(key)) {
        Log::Error("KeyValueStore: refused a key that is empty or not UTF-8");
        return false;
    }
    if (!IsValidUtf8(value)) {
        Log::Error("KeyValueStore: refused a value for \"" + std::string(key) + "\" that is not UTF-8");
        return false;
    }
    auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::string(value);
    } else {
        values_.emplace(std::string(key), std::string(value));
    }
    return AfterChange();
}

bool KeyValueStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    return AfterChange();
}

bool KeyValueStore::DeleteAll() {
    values_.clear();
    return AfterChange();
}

bool KeyValueStore::Save() { return WriteFile(); }

bool KeyValueStore::AfterChange() { return writeThrough_ ? WriteFile() : true; }

void KeyValueStore::Keys(std::vector<std::string>& out) const {
    out.clear();
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back(key);
}

bool KeyValueStore::WriteFile() {
    if (!open_) {
        Log::Error("KeyValueStore: save of a store that is not open");
        return false;
    }
    std::string text;
    try {
        nlohmann::json doc = nlohmann::json::object();
        for (const auto& [key, value] : values_) doc[key] = value;
        text = doc.dump(1, '\t');
        text += '\n';
    } catch (const std::exception& e) {  // only reachable with bad UTF-8, which SetString refuses
        Log::Error(std::string("KeyValueStore: cannot encode the store: ") + e.what());
        return false;
    }

    if (readOnly_) return true;  // another copy owns the folder: said once at open
    // The file about to be replaced is kept first: a save that damages it (a full disk, a crash inside
    // the file system) still leaves the one before.
    if (onDisk_ && *onDisk_ != text) {
        const std::string why = ReplaceFile(PreviousPath(target_), *onDisk_, false);
        if (!why.empty()) Log::Warning("KeyValueStore: the last good copy was not kept: " + why);
    }
    const std::string why = ReplaceFile(target_, text, crashBeforeRename);
    if (!why.empty()) {
        Log::Error("KeyValueStore: " + why);
        return false;
    }
    onDisk_ = std::move(text);
    return true;
}

void KeyValueStore::SimulateCrashBeforeRename(bool on) { crashBeforeRename = on; }

bool KeyValueStore::IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        unsigned code;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (end - p <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            unsigned next = p[i];
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        p += extra + 1;
    }
    return true;
}

}  // namespace eng
