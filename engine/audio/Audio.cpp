// The Audio facade and its handles: banks, lookups, instance control, buses, VCAs, globals and the
// listener. Mixing and the audio pass live in AudioMixer.cpp.
#include "engine/audio/Audio.h"

#include <SDL_thread.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ContentPath.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace eng {

using namespace audio_detail;

namespace {

// The one owner of all audio state. It is null before Init and after Shutdown, and the lookups and
// handle methods then return neutral values instead of failing.
std::unique_ptr<System> g_system;
std::uint32_t g_nextGeneration = 1;  // never reused, so handles from an older Init read as dead
// Each Init takes the next epoch. Descriptions, buses and VCAs carry the epoch they were made in,
// so one kept over a new Init is refused even when its index would still be in range.
std::uint32_t g_nextEpoch = 1;

// Getters that return a reference need an object that outlives the call; dead handles get these
// two.
const std::string kEmpty;
const std::any kNoData;

// A string shorter than the prefix compares unequal, and substr cannot throw because it starts at
// 0.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string DefaultContentDir() { return ContentPath::Root().string(); }

InstanceSlot* SlotOf(std::uint32_t slot, std::uint32_t generation) {
    System* s = Sys();
    return s ? s->Find(slot, generation) : nullptr;
}

}  // namespace

namespace audio_detail {

System* Sys() { return g_system.get(); }

// A slot is used again for later instances, so the index alone proves nothing. A handle to slot 3
// with generation 7 finds nothing once slot 3 has been given generation 9. Generation 0 marks a
// free slot and never matches.
InstanceSlot* System::Find(std::uint32_t slot, std::uint32_t generation) {
    if (generation == 0 || slot >= slots.size()) return nullptr;
    InstanceSlot& s = slots[slot];
    return s.generation == generation ? &s : nullptr;
}

// Returns true only the first time a key is seen. Keys start with a kind such as "bank:" or
// "bus:", so one name can be reported once for each kind. GetEvent and CreateInstance share the
// "path:" key and so report an unknown event once between them.
bool System::LogOnce(const std::string& key, const std::string& text, bool warning) {
    if (!loggedOnce.insert(key).second) return false;
    if (warning) Log::Warning(text);
    else Log::Info(text);
    return true;
}

// Returns the index of the bus, creating it and any missing parents. For "bus:/sfx/ui" it first
// makes "bus:/sfx", whose last slash is at 4, so its parent is the root. Parents are added before
// their children, and a path without a slash hangs off the root. Buses are not removed when a bank
// goes, which keeps the stored indices good.
int System::EnsureBus(const std::string& path) {
    if (auto it = busIndex.find(path); it != busIndex.end()) return it->second;
    int parent = -1;
    if (path != "bus:/") {
        size_t cut = path.find_last_of('/');
        std::string parentPath = cut == std::string::npos || cut < 5 ? "bus:/" : path.substr(0, cut);
        if (parentPath == "bus:") parentPath = "bus:/";
        parent = EnsureBus(parentPath);
    }
    BusState b;
    b.path = path;
    b.parent = parent;
    buses.push_back(b);
    int index = static_cast<int>(buses.size()) - 1;
    busIndex[path] = index;
    return index;
}

// Destroying a std::thread that is still joinable ends the program, and the workers write into the
// jobs, so all must be joined first. After Shutdown the list is already empty.
System::~System() {
    for (auto& job : jobs)
        if (job->worker.joinable()) job->worker.join();
}

// An empty result means refused, and callers must test for it before they use the path.
std::string System::ResolveFile(const std::string& relativeFile) {
    std::string full = SafeJoin(audioDir, relativeFile);
    if (full.empty())
        LogOnce("refused:" + relativeFile, "Audio: sound file outside the content folder refused: " + relativeFile,
                true);
    return full;
}

// Returns the cached clip or decodes it now on the calling thread. The result is null for an empty
// name, a refused path or a file that gave no clip. That null is cached too, so a missing file is
// not tried again on every start. If jobs are queued and the clip is not cached, the call blocks
// until all of them are in.
std::shared_ptr<AudioClip> System::Clip(const std::string& relativeFile, const std::string& bank) {
    if (relativeFile.empty()) return nullptr;
    std::string full = ResolveFile(relativeFile);
    if (full.empty()) return nullptr;
    auto it = clips.find(full);
    if (it == clips.end() && !jobs.empty()) {
        PollJobs(true);  // it may be on its way already; never decode one file twice at once
        it = clips.find(full);
    }
    if (it == clips.end()) {
        std::string problem;
        auto clip = DecodeAudioFile(full, settings.sampleRate, output.decodersOpen(), problem);
        if (!problem.empty()) LogOnce("bad:" + full, "Audio: " + problem, true);
        else if (!clip)
            LogOnce("missing:" + full, "Audio: sound file missing, playing silence: " + relativeFile, false);
        it = clips.emplace(full, std::move(clip)).first;
    }
    // The bank claims the file even when the clip was already cached, because UnloadBank drops a
    // clip once no remaining bank lists it.
    for (BankRecord& b : banks)
        if (b.data.name == bank) b.clipFiles.insert(full);
    return it->second;
}

// Expects full paths that ResolveFile has accepted. The worker gets a pointer to its own job and
// copies of the settings it needs, so it never touches the System while the main thread changes
// it.
void System::StartDecoding(const std::string& bank, std::vector<std::string> files) {
    auto job = std::make_unique<DecodeJob>();
    job->bank = bank;
    job->files = std::move(files);
    // The job itself stays at one address on the heap; moving the unique_ptr into the list, or
    // within it, leaves this pointer good.
    DecodeJob* raw = job.get();
    const int rate = settings.sampleRate;
    const bool useMixer = output.decodersOpen();
    // One loading thread decodes at a time, so the decoders never run twice over.
    std::shared_ptr<std::mutex> lock = decodeLock;
    job->worker = std::thread([raw, rate, useMixer, lock] {
        std::lock_guard<std::mutex> hold(*lock);
        raw->clips.resize(raw->files.size());
        raw->problems.resize(raw->files.size());
        for (size_t i = 0; i < raw->files.size(); ++i)
            raw->clips[i] = DecodeAudioFile(raw->files[i], rate, useMixer, raw->problems[i]);
        SDL_TLSCleanup();  // SDL keeps its error text per thread and frees it only when asked
        // The release store comes last and pairs with the acquire load in PollJobs: whoever sees
        // true also sees the finished clips and problems.
        raw->done.store(true, std::memory_order_release);
    });
    jobs.push_back(std::move(job));
}

// Moves finished jobs into the clip cache on the calling thread. Without wait it stops at the
// first job still running, even if a later one is done; with wait it joins every job in turn.
void System::PollJobs(bool wait) {
    // In order, so a bank's state flips only once everything before it is in.
    while (!jobs.empty()) {
        DecodeJob& job = *jobs.front();
        if (!wait && !job.done.load(std::memory_order_acquire)) break;
        job.worker.join();
        for (size_t i = 0; i < job.files.size(); ++i) {
            const std::string& full = job.files[i];
            if (!job.problems[i].empty()) LogOnce("bad:" + full, "Audio: " + job.problems[i], true);
            else if (!job.clips[i])
                LogOnce("missing:" + full, "Audio: sound file missing, playing silence: " + full, false);
            clips.emplace(full, job.clips[i]);  // a clip decoded meanwhile on demand stays
        }
        // The job reference dies with the erase below, so the name and the file list are taken out
        // first.
        std::string bank = job.bank;
        std::vector<std::string> files = std::move(job.files);
        jobs.erase(jobs.begin());
        // A bank becomes Loaded when its last queued job is in. Loaded means that decoding is
        // over, not that every file gave sound: missing files count as well, with a null clip.
        bool more = std::any_of(jobs.begin(), jobs.end(), [&](auto& j) { return j->bank == bank; });
        for (BankRecord& b : banks) {
            if (b.data.name != bank) continue;
            b.clipFiles.insert(files.begin(), files.end());
            if (!more && b.samples == AudioSampleState::Loading) b.samples = AudioSampleState::Loaded;
        }
    }
}

// A xorshift generator. Its state must not be zero, since zero would stay zero for ever; Init
// replaces a zero seed for that reason. The top 24 bits divided by 2^24 fit a float exactly, so
// the result can be 0 but never 1.
float System::Random01() {
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return static_cast<float>(rng >> 8) / static_cast<float>(1u << 24);
}

// The length in frames at the output rate. A length given by the event wins over the clip. A clip
// of 44,100 frames at 22,050 Hz lasts 2 seconds, which is 96,000 frames at an output rate of
// 48,000. Zero means the length is not known.
double System::LengthFrames(const InstanceSlot& s) const {
    const double perMs = settings.sampleRate / 1000.0;
    if (s.event && s.event->lengthMs > 0.0) return s.event->lengthMs * perMs;
    if (s.clip) return static_cast<double>(s.clip->frames()) * settings.sampleRate / s.clip->sampleRate;
    return 0.0;
}

// Rebuilds the lookup tables from the loaded banks in load order, so the later bank wins when two
// define the same path or id. When that bank is unloaded the earlier definition comes back. Buses
// and globals are not cleared and outlive the bank that brought them.
void System::RebuildTables() {
    events.clear();
    snapshots.clear();
    ids.clear();
    for (BankRecord& b : banks) {
        for (auto& e : b.data.events) {
            events[e->path] = e;
            ids[e->id] = e->path;
            EnsureBus(e->bus);
        }
        for (auto& s : b.data.snapshots) {
            snapshots[s->path] = s;
            ids[s->id] = s->path;
            for (auto& sb : s->buses) EnsureBus(sb.bus);
        }
        for (auto& g : b.data.globals) {
            // The default is used only for a global that has neither a definition nor a value yet.
            // A value the game set earlier, even before the bank was loaded, is kept.
            bool fresh = !globalDefs.count(g.name);
            globalDefs[g.name] = g;
            if (fresh && !globals.count(g.name)) globals[g.name] = g.defaultValue;
        }
    }
}

// Stops at once, or starts a fade when the mode allows it and the definition has one: 500 ms at
// 48,000 Hz gives 24,000 frames. An immediate stop also cuts short a fade that is already running.
// A slot that is already stopped is left alone, so one run queues one stop notification.
void System::StopSlot(std::uint32_t index, AudioStopMode mode) {
    InstanceSlot& s = slots[index];
    if (s.state == AudioPlaybackState::Stopped) return;
    double fadeMs = 0.0;
    if (mode == AudioStopMode::AllowFadeout) {
        if (s.kind == SlotKind::Event && s.event) fadeMs = s.event->fadeOutMs;
        if (s.kind == SlotKind::Snapshot && s.snapshot) fadeMs = s.snapshot->fadeOutMs;
    }
    if (fadeMs > 0.0) {
        if (s.state == AudioPlaybackState::Stopping) return;  // already fading: the fade keeps its pace
        s.state = AudioPlaybackState::Stopping;
        s.fadeTotal = fadeMs * settings.sampleRate / 1000.0;
        s.fadeLeft = s.fadeTotal;
        return;
    }
    s.state = AudioPlaybackState::Stopped;
    s.fadeLeft = 0.0;
    s.clip.reset();
    s.intensity = 0.0;
    s.stopNotificationPending = true;
    // The notification is queued rather than called here, because StopSlot runs inside loops over
    // the slots and a handler could start or stop instances. The generation lets an entry be
    // matched to the instance it was meant for.
    pending.push_back({true, index, s.generation, {}});
}

// Starts or restarts a slot. Restarting one that still plays rewinds it without a stop
// notification. Snapshots return early, since they need no clip and take no voice.
void System::BeginPlayback(std::uint32_t index) {
    InstanceSlot& s = slots[index];
    s.startOrder = ++startCounter;
    s.fadeLeft = 0.0;
    s.fadeTotal = 0.0;
    if (s.kind == SlotKind::Snapshot) {
        s.state = AudioPlaybackState::Starting;
        // Without a fade-in the snapshot is at full strength at once. Otherwise the intensity
        // keeps its present value, so one restarted during its fade-out does not drop to zero
        // first.
        if (s.snapshot && s.snapshot->fadeInMs <= 0.0) s.intensity = 1.0;
        return;
    }
    // Programmer sounds resolve here, on the main thread, every time the instance starts.
    s.programmerClip.reset();
    // A key with a dot is taken as a file name, any other as a key of the banks' dialogue tables.
    if (!s.programmerKey.empty()) {
        const std::string& key = s.programmerKey;
        if (key.find('.') != std::string::npos) {
            // The joined path serves only as a check here; Clip gets the key and resolves it
            // again.
            std::string full = SafeJoin(audioDir, key, true);
            if (full.empty()) {
                Log::Warning("Audio: programmer sound refused, not a file name inside the content: " + key);
            } else {
                s.programmerClip = Clip(key, s.event ? s.event->bank : std::string());
            }
        } else {
            // Newest bank first, as in HasTableKey, so a bank loaded later can replace a line. The
            // search ends at the first match, even if its clip turns out to be null.
            for (auto b = banks.rbegin(); b != banks.rend(); ++b) {
                auto it = b->data.dialogue.find(key);
                if (it == b->data.dialogue.end()) continue;
                s.programmerClip = Clip(it->second.file, b->data.name);
                break;
            }
        }
    }
    // Voices are a fixed pool: the least important playing voice (oldest on a tie) makes room, unless
    // everything playing matters more than the newcomer.
    int playing = 0;
    // A higher priority number means less important. Voices that are fading out or paused still
    // count, while the starting slot itself does not, so a restart cannot push itself out.
    int victim = -1;
    for (std::uint32_t i = 0; i < slots.size(); ++i) {
        InstanceSlot& o = slots[i];
        if (i == index || o.generation == 0 || o.kind != SlotKind::Event) continue;
        if (o.state == AudioPlaybackState::Stopped) continue;
        ++playing;
        if (victim < 0 || o.priority > slots[victim].priority ||
            (o.priority == slots[victim].priority && o.startOrder < slots[victim].startOrder))
            victim = static_cast<int>(i);
    }
    // With two voices allowed and priorities 10 and 200 playing, a newcomer of 100 replaces the
    // 200. A newcomer of 250 is the least important and is stopped itself. On equal priority the
    // newcomer wins.
    if (playing >= settings.maxVoices && victim >= 0) {
        if (slots[victim].priority >= s.priority) {
            StopSlot(static_cast<std::uint32_t>(victim), AudioStopMode::Immediate);
        } else {
            // StopSlot ignores a slot that is already stopped, so without this state no stop
            // notification would be queued.
            s.state = AudioPlaybackState::Starting;  // it did start, and ends at once for want of a voice
            StopSlot(index, AudioStopMode::Immediate);
            return;
        }
    }
    s.state = AudioPlaybackState::Starting;
    s.timeline = 0.0;
    s.mixedAt = 0;
    s.section = -1;
    s.hasLastGain = false;
    s.filterLeft = s.filterRight = 0.0f;
    ChooseSound(s);
    // An event with sections starts at the beginning of the chosen section, not at zero: a start
    // of 1,500 ms is frame 72,000 at 48,000 Hz.
    if (s.event && !s.event->sections.empty()) {
        s.section = SectionFor(s);
        s.timeline = s.event->sections[s.section].startMs * settings.sampleRate / 1000.0;
    }
}

// Takes the slot freed last, or adds one. The slot is reset completely before it gets its new
// generation, so no callback, user data or parameter of the previous instance is left. The slot
// shares ownership of its definition, which therefore survives the unloading of its bank.
AudioInstance System::NewInstance(SlotKind kind, const std::string& path, std::shared_ptr<const AudioEventDef> event,
                                  std::shared_ptr<const AudioSnapshotDef> snapshot) {
    System& sys = *this;
    std::uint32_t index;
    if (!sys.freeSlots.empty()) {
        index = sys.freeSlots.back();
        sys.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(sys.slots.size());
        sys.slots.emplace_back();
    }
    InstanceSlot& s = sys.slots[index];
    s = InstanceSlot{};
    s.generation = g_nextGeneration++;
    // After a wrap the counter skips 0, which means a free slot.
    if (g_nextGeneration == 0) g_nextGeneration = 1;
    s.kind = kind;
    s.path = path;
    s.event = std::move(event);
    s.snapshot = std::move(snapshot);
    if (s.event) {
        s.bus = sys.EnsureBus(s.event->bus);
        s.priority = s.event->priority;
        s.minDistance = s.event->minDistance;
        s.maxDistance = s.event->maxDistance;
        // One value for each parameter of the event, in the same order, so a parameter's index is
        // good for both lists.
        for (auto& p : s.event->parameters) s.parameters.push_back(p.defaultValue);
    }
    AudioInstance h;
    h.slot_ = index;
    h.generation_ = s.generation;
    return h;
}

}  // namespace audio_detail

// ---- Audio: life cycle ----

bool Audio::Init(const AudioSettings& settings) {
    // A second Init starts from nothing: banks, instances and volumes of the first are gone and
    // its handles are dead.
    Shutdown();
    g_system = std::make_unique<System>();
    System& sys = *g_system;
    sys.settings = settings;
    // The rate is a divisor in many conversions, so it must never be zero.
    sys.settings.sampleRate = std::clamp(settings.sampleRate, 8000, 192000);
    sys.settings.maxVoices = std::max(1, settings.maxVoices);
    sys.contentDir = settings.contentDir.empty() ? DefaultContentDir() : settings.contentDir;
    sys.audioDir = sys.contentDir + "/audio";
    sys.epoch = g_nextEpoch++;
    sys.rng = settings.seed ? settings.seed : 12345u;
    // The root is made first and gets index 0.
    sys.EnsureBus("bus:/");
    // Opened before the banks, because loading samples asks the output whether its decoders are
    // open.
    sys.output.Open(settings.output, sys.settings.sampleRate);
    for (const std::string& bank : settings.startupBanks) {
        // A startup bank without a file is skipped silently, while a direct LoadBank would log a
        // warning. The error code overload keeps a file system error from throwing.
        std::string file = SafeJoin(sys.audioDir, "banks/" + bank + ".json");
        std::error_code ec;
        if (!file.empty() && std::filesystem::is_regular_file(file, ec)) LoadBank(bank, true);
    }
    return true;
}

// May be called without an Init. Stop notifications still waiting are dropped with the system and
// their handlers are not called.
void Audio::Shutdown() {
    if (!g_system) return;
    g_system->PollJobs(true);  // the decoders must stay open until the loading thread is done
    g_system->output.Close();
    g_system.reset();
}

bool Audio::IsInitialized() { return g_system != nullptr; }

const std::string& Audio::contentDir() { return g_system ? g_system->contentDir : kEmpty; }

AudioOutputKind Audio::outputKind() { return g_system ? g_system->output.kind() : AudioOutputKind::Null; }

// ---- banks ----

bool Audio::LoadBank(std::string_view name, bool withSampleData) {
    System* sys = Sys();
    if (!sys) return false;
    // Loading a bank again succeeds without reading it and ignores withSampleData. To decode the
    // samples of a bank that is already loaded, call LoadSampleData.
    if (IsBankLoaded(name)) return true;
    std::string file = SafeJoin(sys->audioDir, "banks/" + std::string(name) + ".json");
    const FileRead<std::string> text = file.empty() ? FileRead<std::string>{} : ReadTextFile(file);
    if (!text) {
        sys->LogOnce("bank:" + std::string(name), "Audio: bank not found: " + std::string(name), true);
        return false;
    }
    if (!LoadBankFromText(name, *text, withSampleData)) return false;
    // Only this function knows the file, so the path is filled in afterwards; a bank loaded from
    // text has none from here.
    for (BankRecord& b : sys->banks)
        if (b.data.name == name) b.data.path = file;
    return true;
}

bool Audio::LoadBankFromText(std::string_view name, std::string_view jsonText, bool withSampleData) {
    System* sys = Sys();
    if (!sys) return false;
    if (IsBankLoaded(name)) return true;
    // Parsing comes before any change to the system, so a bad text leaves everything as it was.
    auto data = ParseAudioBank(name, jsonText);
    if (!data) return false;
    BankRecord record;
    record.data = std::move(*data);
    for (auto& bus : record.data.buses) {
        // The bank's volume applies only to a bus that is new. One that exists keeps its present
        // volume, so loading a bank again does not undo what the player set.
        bool fresh = !sys->busIndex.count(bus.path);
        int index = sys->EnsureBus(bus.path);
        if (fresh) sys->buses[index].volume = bus.volume;
    }
    for (auto& vca : record.data.vcas) {
        int index;
        if (auto it = sys->vcaIndex.find(vca.path); it != sys->vcaIndex.end()) {
            index = it->second;
        } else {
            index = static_cast<int>(sys->vcas.size());
            VcaState state;
            state.path = vca.path;
            sys->vcas.push_back(std::move(state));
            sys->vcaIndex[vca.path] = index;
        }
        for (auto& bus : vca.buses) {
            int b = sys->EnsureBus(bus);
            auto& list = sys->vcas[index].buses;
            // Two banks may describe the same VCA. Their buses are merged, each listed once.
            if (std::find(list.begin(), list.end(), b) == list.end()) list.push_back(b);
        }
    }
    // The record must be in the list first: RebuildTables and LoadSampleData both work on the
    // loaded banks.
    sys->banks.push_back(std::move(record));
    sys->RebuildTables();
    if (withSampleData) LoadSampleData(name);
    return true;
}

// The order matters. Jobs are finished first, so none can add clips for this bank later. Then its
// instances are stopped without a fade. Their slots stay, so handles to them are still valid.
void Audio::UnloadBank(std::string_view name) {
    System* sys = Sys();
    if (!sys) return;
    sys->PollJobs(true);
    auto it = std::find_if(sys->banks.begin(), sys->banks.end(), [&](auto& b) { return b.data.name == name; });
    if (it == sys->banks.end()) return;
    for (std::uint32_t i = 0; i < sys->slots.size(); ++i) {
        InstanceSlot& s = sys->slots[i];
        if (s.generation == 0) continue;
        bool ours = (s.event && s.event->bank == name) || (s.snapshot && s.snapshot->bank == name);
        if (ours) sys->StopSlot(i, AudioStopMode::Immediate);
    }
    // Taken out before the erase, which destroys the record. The search for other users comes
    // after it, so the bank does not count as a user of its own files.
    std::set<std::string> files = std::move(it->clipFiles);
    sys->banks.erase(it);
    for (const std::string& f : files) {
        bool shared = std::any_of(sys->banks.begin(), sys->banks.end(), [&](auto& b) { return b.clipFiles.count(f); });
        if (!shared) sys->clips.erase(f);  // playing voices keep their own reference
    }
    sys->RebuildTables();
}

bool Audio::IsBankLoaded(std::string_view name) {
    System* sys = Sys();
    if (!sys) return false;
    return std::any_of(sys->banks.begin(), sys->banks.end(), [&](auto& b) { return b.data.name == name; });
}

// Queues the sounds of the bank's events for decoding in the background. Files named only in the
// dialogue table are not included; they are decoded when first played. A call while the bank is
// loading or loaded does nothing.
void Audio::LoadSampleData(std::string_view bank) {
    System* sys = Sys();
    if (!sys) return;
    for (BankRecord& b : sys->banks) {
        if (b.data.name != bank) continue;
        if (b.samples == AudioSampleState::Loading || b.samples == AudioSampleState::Loaded) return;
        std::vector<std::string> files;
        for (auto& e : b.data.events) {
            for (auto& sound : e->sounds) {
                if (sound.file.empty()) continue;
                std::string full = sys->ResolveFile(sound.file);
                if (full.empty()) continue;
                // A clip another bank has brought in is claimed rather than decoded again; the
                // rest are collected without duplicates.
                if (sys->clips.count(full)) {
                    b.clipFiles.insert(full);
                } else if (std::find(files.begin(), files.end(), full) == files.end()) {
                    files.push_back(full);
                }
            }
        }
        // With nothing to decode there is no job to change the state later, so it is set here.
        if (files.empty()) {
            b.samples = AudioSampleState::Loaded;
        } else {
            b.samples = AudioSampleState::Loading;
            sys->StartDecoding(b.data.name, std::move(files));
        }
        return;
    }
}

void Audio::WaitForSampleData() {
    if (System* sys = Sys()) sys->PollJobs(true);
}

AudioSampleState Audio::GetSampleLoadingState(std::string_view bank) {
    System* sys = Sys();
    if (!sys) return AudioSampleState::Unloaded;
    for (BankRecord& b : sys->banks)
        if (b.data.name == bank) return b.samples;
    return AudioSampleState::Unloaded;
}

// Only banks that are loading count; one whose samples were never asked for does not hold this
// back. Without a system it returns true, so a loading screen that waits on it does not hang.
bool Audio::AllSampleDataLoaded() {
    System* sys = Sys();
    if (!sys) return true;
    return std::none_of(sys->banks.begin(), sys->banks.end(),
                        [](auto& b) { return b.samples == AudioSampleState::Loading; });
}

void Audio::LoadedBanks(std::vector<AudioBankInfo>& out) {
    out.clear();
    if (System* sys = Sys())
        for (BankRecord& b : sys->banks) out.push_back({b.data.name, b.data.path});
}

// ---- lookups ----

EventDescription Audio::GetEvent(std::string_view pathOrId) {
    EventDescription d;
    System* sys = Sys();
    if (!sys) return d;
    d.epoch_ = sys->epoch;
    d.path_ = std::string(pathOrId);
    // Text without a known prefix is tried as an id. If that fails the text itself stays as the
    // path. The description of an unknown event still carries path and epoch, so CreateInstance
    // can make a silent instance from it.
    if (!StartsWith(pathOrId, "event:/") && !StartsWith(pathOrId, "snapshot:/")) {
        if (auto id = ParseAudioGuid(pathOrId)) {
            if (auto it = sys->ids.find(*id); it != sys->ids.end()) d.path_ = it->second;
        }
    }
    if (!sys->events.count(d.path_) && !sys->snapshots.count(d.path_))
        sys->LogOnce("path:" + d.path_, "Audio: unknown event " + d.path_ + ", it plays nothing", true);
    return d;
}

// Takes paths only, not ids, and logs nothing, so it suits events that may be absent.
bool Audio::HasEvent(std::string_view path) {
    System* sys = Sys();
    if (!sys) return false;
    std::string p(path);
    return sys->events.count(p) || sys->snapshots.count(p);
}

AudioInstance Audio::CreateInstance(std::string_view path) { return GetEvent(path).CreateInstance(); }

// The position is set before Start, so the first sound already comes from the right place. Release
// right after Start does not stop it; it only marks the instance as no longer needed.
void Audio::PlayOneShot(std::string_view path, Vec3 position) {
    if (path.empty() || !Sys()) return;
    AudioInstance i = CreateInstance(path);
    i.Set3DAttributes(position);
    i.Start();
    i.Release();
}

void Audio::PlayOneShot(std::string_view path, AudioPositionProvider follow) {
    if (path.empty() || !Sys()) return;
    AudioInstance i = CreateInstance(path);
    if (follow) {
        Vec3 p{}, v{};
        // Asks once for a position before the start, without waiting for the next audio pass. If
        // the provider has none, the instance keeps its default position.
        if (follow(p, v)) i.Set3DAttributes(p, v);
        i.AttachTo(std::move(follow));
    }
    i.Start();
    i.Release();
}

void Audio::SetGlobalParameter(std::string_view name, float value) {
    System* sys = Sys();
    if (!sys || !std::isfinite(value)) return;
    // A known global is held to its range: with 0 to 1, a value of 1.7 is stored as 1. An unknown
    // one is stored as given, and a bank that defines it later keeps the value.
    if (auto it = sys->globalDefs.find(name); it != sys->globalDefs.end())
        value = std::clamp(value, it->second.min, it->second.max);
    sys->globals[std::string(name)] = value;
}

float Audio::GetGlobalParameter(std::string_view name) {
    System* sys = Sys();
    if (!sys) return 0.0f;
    auto it = sys->globals.find(name);
    return it == sys->globals.end() ? 0.0f : it->second;
}

// Finds a bus by its exact path and never creates one, so a mistyped name gives a warning, not a
// new bus.
AudioBus Audio::GetBus(std::string_view path) {
    AudioBus b;
    System* sys = Sys();
    if (!sys) return b;
    auto it = sys->busIndex.find(std::string(path));
    if (it == sys->busIndex.end()) {
        sys->LogOnce("bus:" + std::string(path), "Audio: unknown bus " + std::string(path), true);
        return b;
    }
    b.index_ = it->second;
    b.epoch_ = sys->epoch;
    return b;
}

AudioVca Audio::GetVCA(std::string_view path) {
    AudioVca v;
    System* sys = Sys();
    if (!sys) return v;
    auto it = sys->vcaIndex.find(std::string(path));
    if (it == sys->vcaIndex.end()) {
        sys->LogOnce("vca:" + std::string(path), "Audio: unknown VCA " + std::string(path), true);
        return v;
    }
    v.index_ = it->second;
    v.epoch_ = sys->epoch;
    return v;
}

void Audio::SetListener(Vec3 position, Vec3 forward, Vec3 up, Vec3 velocity) {
    System* sys = Sys();
    if (!sys) return;
    sys->listenerPosition = position;
    // A direction shorter than about 0.00001 says nothing about orientation, so the last good one
    // is kept. Position and velocity are always taken.
    if (forward.SqrLength() > 1e-10f) sys->listenerForward = forward;
    if (up.SqrLength() > 1e-10f) sys->listenerUp = up;
    sys->listenerVelocity = velocity;
}

Vec3 Audio::listenerPosition() {
    System* sys = Sys();
    return sys ? sys->listenerPosition : Vec3{};
}

std::optional<AudioTableLine> Audio::HasTableKey(std::string_view key) {
    System* sys = Sys();
    if (!sys) return std::nullopt;
    for (auto b = sys->banks.rbegin(); b != sys->banks.rend(); ++b) {
        auto it = b->data.dialogue.find(key);
        if (it != b->data.dialogue.end()) return AudioTableLine{it->second.file, it->second.subSound};
    }
    return std::nullopt;
}

// Counts every slot in use, including silent instances, snapshots and instances that have stopped
// but still hold their slot.
int Audio::InstanceCount() {
    System* sys = Sys();
    if (!sys) return 0;
    return static_cast<int>(
        std::count_if(sys->slots.begin(), sys->slots.end(), [](auto& s) { return s.generation != 0; }));
}

int Audio::PlayingVoiceCount() {
    System* sys = Sys();
    if (!sys) return 0;
    return static_cast<int>(std::count_if(sys->slots.begin(), sys->slots.end(), [](auto& s) {
        return s.generation != 0 && s.kind == SlotKind::Event && s.state != AudioPlaybackState::Stopped;
    }));
}

const std::vector<float>& Audio::RecordedSamples() {
    static const std::vector<float> none;
    System* sys = Sys();
    return sys ? sys->output.recorded() : none;
}

void Audio::ClearRecording() {
    if (System* sys = Sys()) sys->output.ClearRecording();
}

const std::vector<AudioVoiceGain>& Audio::LastVoiceGains() {
    static const std::vector<AudioVoiceGain> none;
    System* sys = Sys();
    return sys ? sys->lastGains : none;
}

// ---- EventDescription ----

namespace {
// Null for snapshots as well as for dead or unknown descriptions, which is why distances, length
// and parameters read as zero or absent for a snapshot. The pointer belongs to the event table, so
// use it before a bank is loaded or unloaded.
const AudioEventDef* EventOf(const EventDescription& d, std::uint32_t epoch) {
    System* sys = Sys();
    if (!sys || sys->epoch != epoch) return nullptr;
    auto it = sys->events.find(d.path());
    return it == sys->events.end() ? nullptr : it->second.get();
}
}  // namespace

bool EventDescription::IsValid() const {
    System* sys = Sys();
    if (!sys || sys->epoch != epoch_) return false;
    return sys->events.count(path_) || sys->snapshots.count(path_);
}

bool EventDescription::is3D() const {
    const AudioEventDef* e = EventOf(*this, epoch_);
    return e && e->is3D;
}

bool EventDescription::isSnapshot() const {
    System* sys = Sys();
    return sys && sys->epoch == epoch_ && sys->snapshots.count(path_);
}

// False also for snapshots and unknown events, so false does not prove that something loops.
bool EventDescription::isOneShot() const {
    const AudioEventDef* e = EventOf(*this, epoch_);
    return e && !e->loop;
}

// In whole milliseconds, rounded. Without a length of its own the event is as long as its longest
// sound, and sounds not in the cache are decoded here, so a first call can take time.
int EventDescription::length() const {
    const AudioEventDef* e = EventOf(*this, epoch_);
    if (!e) return 0;
    if (e->lengthMs > 0.0) return static_cast<int>(e->lengthMs + 0.5);
    double best = 0.0;
    for (auto& sound : e->sounds)
        if (auto clip = Sys()->Clip(sound.file, e->bank)) best = std::max(best, clip->lengthMs());
    return static_cast<int>(best + 0.5);
}

float EventDescription::minDistance() const {
    const AudioEventDef* e = EventOf(*this, epoch_);
    return e ? e->minDistance : 0.0f;
}

float EventDescription::maxDistance() const {
    const AudioEventDef* e = EventOf(*this, epoch_);
    return e ? e->maxDistance : 0.0f;
}

bool EventDescription::HasParameter(std::string_view name) const {
    const AudioEventDef* e = EventOf(*this, epoch_);
    return e && e->ParameterIndex(name) >= 0;
}

// The id is just the index in this event's parameter list. It must not be used with another event;
// -1 stands for an unknown name, and SetParameter ignores it.
AudioParameterId EventDescription::GetParameterId(std::string_view name) const {
    const AudioEventDef* e = EventOf(*this, epoch_);
    return AudioParameterId{e ? e->ParameterIndex(name) : -1};
}

// An unknown path gives a silent instance rather than a dead handle, so the game can set
// parameters and wait for the end as usual. Only an old epoch, an empty path or a system that is
// not running gives an empty handle.
AudioInstance EventDescription::CreateInstance() const {
    System* sys = Sys();
    if (!sys || sys->epoch != epoch_ || path_.empty()) return {};
    if (auto it = sys->events.find(path_); it != sys->events.end())
        return sys->NewInstance(SlotKind::Event, path_, it->second, nullptr);
    if (auto it = sys->snapshots.find(path_); it != sys->snapshots.end())
        return sys->NewInstance(SlotKind::Snapshot, path_, nullptr, it->second);
    sys->LogOnce("path:" + path_, "Audio: unknown event " + path_ + ", it plays nothing", true);
    return sys->NewInstance(SlotKind::Silent, path_, nullptr, nullptr);
}

// ---- AudioInstance ----

bool AudioInstance::IsValid() const { return SlotOf(slot_, generation_) != nullptr; }

EventDescription AudioInstance::GetDescription() const {
    EventDescription d;
    if (InstanceSlot* s = SlotOf(slot_, generation_)) {
        d.path_ = s->path;
        d.epoch_ = Sys()->epoch;
    }
    return d;
}

const std::string& AudioInstance::path() const {
    InstanceSlot* s = SlotOf(slot_, generation_);
    return s ? s->path : kEmpty;
}

void AudioInstance::Start() {
    InstanceSlot* s = SlotOf(slot_, generation_);
    if (!s) return;
    System& sys = *Sys();
    if (s->kind == SlotKind::Silent) {
        // Nothing to play, but whoever waits for the end still hears it.
        s->stopNotificationPending = true;
        sys.pending.push_back({true, slot_, generation_, {}});
        return;
    }
    sys.BeginPlayback(slot_);
}

void AudioInstance::Stop(AudioStopMode mode) {
    if (SlotOf(slot_, generation_)) Sys()->StopSlot(slot_, mode);
}

// Only sets a flag; the handle works until the slot is given back.
void AudioInstance::Release() {
    if (InstanceSlot* s = SlotOf(slot_, generation_)) s->released = true;
}

void AudioInstance::SetPaused(bool paused) {
    if (InstanceSlot* s = SlotOf(slot_, generation_)) s->paused = paused;
}

bool AudioInstance::GetPaused() const {
    InstanceSlot* s = SlotOf(slot_, generation_);
    return s && s->paused;
}

void AudioInstance::SetVolume(float volume) {
    InstanceSlot* s = SlotOf(slot_, generation_);
    if (s && std::isfinite(volume)) s->volume = std::max(0.0f, volume);
}

float AudioInstance::GetVolume() const {
    InstanceSlot* s = SlotOf(slot_, generation_);
    return s ? s->volume : 0.0f;
}

void AudioInstance::SetPitch(float pitch) {
    InstanceSlot* s = SlotOf(slot_, generation_);
    // The lower limit keeps the timeline moving forward, as pitch can be neither zero nor
    // negative. NaN and infinity are ignored, as in the other setters for numbers.
    if (s && std::isfinite(pitch)) s->pitch = std::clamp(pitch, 0.01f, 16.0f);
}

float AudioInstance::GetPitch() const {
    InstanceSlot* s = SlotOf(slot_, generation_);
    return s ? s->pitch : 0.0f;
}

AudioPlaybackState AudioInstance::GetPlaybackState() const {
    InstanceSlot* s = SlotOf(slot_, generation_);
    return s ? s->state : AudioPlaybackState::Stopped;
}

void AudioInstance::SetParameter(std::string_view name, float value) {
    InstanceSlot* s = SlotOf(slot_, generation_);
    if (!s || !std::isfinite(value)) return;
    if (s->kind == SlotKind::Silent) {
        // A silent instance has no parameter list, so values are kept by name and GetParameter
        // returns what was set.
        s->looseParameters[std::string(name)] = value;
        return;
    }
    if (!s->event) return;
    SetParameter(AudioParameterId{s->event->ParameterIndex(name)}, value);
}

void AudioInstance::SetParameter(AudioParameterId id, float value) {
    InstanceSlot* s = SlotOf(slot_, generation_);
    if (!s || !s->event || !std::isfinite(value)) return;
    if (id.index < 0 || id.index >= static_cast<int>(s->parameters.size())) return;
    s->parameters[id.index] = s->event->parameters[id.index].Clamp(value);
}

float AudioInstance::GetParameter(std::string_view name) const {
    InstanceSlot* s = SlotOf(slot_, generation_);
    if (!s) return 0.0f;
    if (s->kind == SlotKind::Silent) {
        auto it = s->looseParameters.find(name);
        return it == s->looseParameters.end() ? 0.0f : it->second;
    }
    if (!s->event) return 0.0f;
    int i = s->event->ParameterIndex(name);
    if (i < 0) return 0.0f;
    // A global parameter reads the shared value, clamped to the range this event gives it, and not
    // the instance's own entry.
    if (s->event->parameters[i].global) return s->event->parameters[i].Clamp(Audio::GetGlobalParameter(name));
    return s->parameters[i];
}

void AudioInstance::Set3DAttributes(Vec3 position, Vec3 velocity, Vec3, Vec3) {
    InstanceSlot* s = SlotOf(slot_, generation_);
    if (!s) return;
    s->position = position;
    s->velocity = velocity;
}

Vec3 AudioInstance::Get3DPosition() const {
    InstanceSlot* s = SlotOf(slot_, generation_);
    return s ? s->position : Vec3{};
}

void AudioInstance::AttachTo(AudioPositionProvider provider) {
    if (InstanceSlot* s = SlotOf(slot_, generation_)) s->follow = std::move(provider);
}

void AudioInstance::Detach() {
    if (InstanceSlot* s = SlotOf(slot_, generation_)) s->follow = nullptr;
}

void AudioInstance::SetMinMaxDistance(float minDistance, float maxDistance) {
    InstanceSlot* s = SlotOf(slot_, generation_);
    if (!s || !std::isfinite(minDistance) || !std::isfinite(maxDistance)) return;
    s->distanceOverride = true;
    s->minDistance = std::max(0.0f, minDistance);
    // The far distance is never below the near one: 10 and 5 become 10 and 10.
    s->maxDistance = std::max(s->minDistance, maxDistance);
}

void AudioInstance::SetUserData(std::any data) {
    if (InstanceSlot* s = SlotOf(slot_, generation_)) s->userData = std::move(data);
}

const std::any& AudioInstance::GetUserData() const {
    InstanceSlot* s = SlotOf(slot_, generation_);
    return s ? s->userData : kNoData;
}

void AudioInstance::SetPriority(int priority) {
    // Lower is more important. The new value counts the next time BeginPlayback has to choose a
    // voice to stop.
    if (InstanceSlot* s = SlotOf(slot_, generation_)) s->priority = std::clamp(priority, 0, 256);
}

void AudioInstance::SetMarkerCallback(std::function<void(const std::string&)> handler) {
    if (InstanceSlot* s = SlotOf(slot_, generation_)) s->onMarker = std::move(handler);
}

void AudioInstance::OnStopped(std::function<void()> handler) {
    if (InstanceSlot* s = SlotOf(slot_, generation_)) s->onStopped = std::move(handler);
}

void AudioInstance::SetProgrammerSound(std::string key) {
    // Read when the instance starts, so a key set during playback is heard from the next Start.
    if (InstanceSlot* s = SlotOf(slot_, generation_)) s->programmerKey = std::move(key);
}

void AudioInstance::SetTimedMarkerCallback(std::function<void(const std::string&, double)> handler) {
    if (InstanceSlot* s = SlotOf(slot_, generation_)) s->onTimedMarker = std::move(handler);
}

// The position as heard, in seconds. With 10,000 frames mixed and 2,000 queued, frame 8,000 is
// heard now. A timeline of 12,000 last mixed at frame 10,000 with pitch 1.5 goes back by 3,000 to
// 9,000, which is 0.1875 seconds at 48,000 Hz.
double AudioInstance::GetSongPosition() const {
    InstanceSlot* s = SlotOf(slot_, generation_);
    if (!s || s->kind != SlotKind::Event) return 0.0;
    System* sys = Sys();
    const double rate = sys->settings.sampleRate;
    // The output frame the listener hears now; whatever this timeline moved after it is still queued.
    const std::uint64_t queued = sys->output.QueuedFrames();
    // These counts are unsigned, so the test keeps a queue longer than the mixed total from
    // wrapping to a huge number.
    const std::uint64_t heard = sys->mixedFrames > queued ? sys->mixedFrames - queued : 0;
    double timeline = s->timeline;
    if (s->mixedAt > heard) timeline -= static_cast<double>(s->mixedAt - heard) * s->lastPitch;
    return std::max(0.0, timeline) / rate;
}

// The position as mixed, in whole milliseconds rounded down. It runs ahead of GetSongPosition by
// whatever is still queued, so use that one to match what is heard.
int AudioInstance::GetTimelinePosition() const {
    InstanceSlot* s = SlotOf(slot_, generation_);
    if (!s || s->kind != SlotKind::Event) return 0;
    return static_cast<int>(s->timeline * 1000.0 / Sys()->settings.sampleRate);
}

void AudioInstance::SetTimelinePosition(int ms) {
    InstanceSlot* s = SlotOf(slot_, generation_);
    if (!s || s->kind != SlotKind::Event) return;
    s->timeline = std::max(0, ms) * (Sys()->settings.sampleRate / 1000.0);
    s->mixedAt = 0;  // a jump is heard from where it lands
}

int AudioInstance::length() const {
    InstanceSlot* s = SlotOf(slot_, generation_);
    if (!s || s->kind != SlotKind::Event) return 0;
    double frames = Sys()->LengthFrames(*s);
    if (frames > 0.0) return static_cast<int>(frames * 1000.0 / Sys()->settings.sampleRate + 0.5);
    // Before a clip is chosen the slot may not know its length; the description then answers with
    // the longest sound the event could play.
    return GetDescription().length();
}

// ---- AudioBus ----

namespace {
// Handles hold an index and look the bus up on each call, because loading a bank can add buses to
// the list.
BusState* BusOf(int index, std::uint32_t epoch) {
    System* sys = Sys();
    if (!sys || sys->epoch != epoch || index < 0 || index >= static_cast<int>(sys->buses.size())) return nullptr;
    return &sys->buses[index];
}
VcaState* VcaOf(int index, std::uint32_t epoch) {
    System* sys = Sys();
    if (!sys || sys->epoch != epoch || index < 0 || index >= static_cast<int>(sys->vcas.size())) return nullptr;
    return &sys->vcas[index];
}
}  // namespace

bool AudioBus::IsValid() const { return BusOf(index_, epoch_) != nullptr; }

const std::string& AudioBus::path() const {
    BusState* b = BusOf(index_, epoch_);
    return b ? b->path : kEmpty;
}

void AudioBus::SetVolume(float volume) {
    BusState* b = BusOf(index_, epoch_);
    if (b && std::isfinite(volume)) b->volume = std::max(0.0f, volume);
}

float AudioBus::GetVolume() const {
    BusState* b = BusOf(index_, epoch_);
    return b ? b->volume : 0.0f;
}

void AudioBus::SetMute(bool mute) {
    if (BusState* b = BusOf(index_, epoch_)) b->mute = mute;
}

bool AudioBus::GetMute() const {
    BusState* b = BusOf(index_, epoch_);
    return b && b->mute;
}

void AudioBus::SetPaused(bool paused) {
    if (BusState* b = BusOf(index_, epoch_)) b->paused = paused;
}

bool AudioBus::GetPaused() const {
    BusState* b = BusOf(index_, epoch_);
    return b && b->paused;
}

void AudioBus::StopAllEvents(AudioStopMode mode) {
    if (!BusOf(index_, epoch_)) return;
    System& sys = *Sys();
    for (std::uint32_t i = 0; i < sys.slots.size(); ++i) {
        InstanceSlot& s = sys.slots[i];
        if (s.generation == 0 || s.kind != SlotKind::Event) continue;
        // Walks from the event's own bus up to the root, whose parent is -1. An event on
        // "bus:/sfx/ui" is therefore stopped through that bus, through "bus:/sfx" or through the
        // root. Snapshots and silent instances are not touched.
        for (int b = s.bus; b >= 0; b = sys.buses[b].parent) {
            if (b == index_) {
                sys.StopSlot(i, mode);
                break;
            }
        }
    }
}

bool AudioVca::IsValid() const { return VcaOf(index_, epoch_) != nullptr; }

const std::string& AudioVca::path() const {
    VcaState* v = VcaOf(index_, epoch_);
    return v ? v->path : kEmpty;
}

void AudioVca::SetVolume(float volume) {
    VcaState* v = VcaOf(index_, epoch_);
    // Unlike a bus, a VCA has an upper limit of 10 as well.
    if (v && std::isfinite(volume)) v->volume = std::clamp(volume, 0.0f, 10.0f);
}

float AudioVca::GetVolume() const {
    VcaState* v = VcaOf(index_, epoch_);
    return v ? v->volume : 0.0f;
}

void AudioVca::SetMute(bool mute) {
    if (VcaState* v = VcaOf(index_, epoch_)) v->mute = mute;
}

bool AudioVca::GetMute() const {
    VcaState* v = VcaOf(index_, epoch_);
    return v && v->mute;
}

void AudioVca::SetPaused(bool paused) {
    if (VcaState* v = VcaOf(index_, epoch_)) v->paused = paused;
}

bool AudioVca::GetPaused() const {
    VcaState* v = VcaOf(index_, epoch_);
    return v && v->paused;
}

}  // namespace eng

namespace eng {
// The audio pass of every frame: 3D follow, fades, markers and stop notifications, releases.
static const World::HookToken kAudioPass = World::AddHook(Phase::Audio, [] {
    // The hook is registered when the program starts, so it also runs in a game that never calls
    // Init. Unscaled time keeps fades going while the game is slowed down or paused.
    if (Audio::IsInitialized()) Audio::Update(Time::UnscaledDelta());
});
}  // namespace eng
