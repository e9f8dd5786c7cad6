// File side of the key-value store: loading with quarantine of bad files, and the atomic replace.
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Json.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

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

}  // namespace

KeyValueStore::KeyValueStore(const std::filesystem::path& folder, std::string_view fileName) {
    Open(folder, fileName);
}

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
    RemoveStaleTemps(folder_, fileName);

    std::string text;
    ReadOutcome outcome = ReadWholeFile(file_, text);
    if (outcome == ReadOutcome::Missing) {
        open_ = true;
        return true;
    }

    std::string problem;
    if (outcome == ReadOutcome::Unreadable) {
        problem = "cannot be read";
    } else {
        nlohmann::json doc = JsonParseOrDiscarded(text);
        if (doc.is_discarded()) {
            problem = "is not valid JSON";
        } else if (!doc.is_object()) {
            problem = "is not a JSON object";
        } else {
            for (auto it = doc.begin(); it != doc.end(); ++it) {
                if (!it.value().is_string()) {
                    problem = "holds a value that is not a string (key \"" + it.key() + "\")";
                    break;
                }
                values_.emplace(it.key(), it.value().get<std::string>());
            }
        }
    }
    if (problem.empty()) {
        open_ = true;
        return true;
    }

    // Keep the bad file for a human to look at: the first free "<file>.bad[.N]".
    values_.clear();
    std::filesystem::path aside;
    for (int n = 0; n < 1000 && aside.empty(); ++n) {
        std::filesystem::path candidate = file_;
        candidate += (n == 0) ? std::string(".bad") : ".bad." + std::to_string(n);
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) aside = candidate;
    }
    if (!aside.empty()) std::filesystem::rename(file_, aside, ec);
    if (aside.empty() || ec) {
        Log::Error("KeyValueStore: " + file_.string() + " " + problem +
                   " and could not be moved aside; the store stays closed so it is not overwritten");
        folder_.clear();
        file_.clear();
        return false;
    }
    quarantine_ = aside;
    Log::Error("KeyValueStore: " + file_.string() + " " + problem + "; kept as " + aside.string() +
               ", starting with an empty store");
    open_ = true;
    return true;
}

void KeyValueStore::Close() {
    values_.clear();
    folder_.clear();
    file_.clear();
    quarantine_.clear();
    open_ = false;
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

    const std::filesystem::path temp = NewTempPath(file_);
    MarkInFlight(temp, true);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        MarkInFlight(temp, false);
        Log::Error("KeyValueStore: cannot write " + temp.string() + ": " + ErrnoText());
        return false;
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
    if (ok && crashBeforeRename) {
        MarkInFlight(temp, false);
        Log::Error("KeyValueStore: simulated crash before replacing " + file_.string());
        return false;
    }
    if (ok && ::rename(temp.c_str(), file_.c_str()) != 0) {
        ok = false;
        why = ErrnoText();
    }
    MarkInFlight(temp, false);
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Error("KeyValueStore: saving " + file_.string() + " failed: " + why);
        return false;
    }
    SyncFolder(folder_);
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
