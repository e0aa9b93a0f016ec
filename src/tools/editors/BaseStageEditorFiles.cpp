// The editor's link to the file server, and its listing, loading and saving.
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/services/Files.h"
#include "engine/ui/controls/Dropdown.h"
#include "foundation/storage/Path.h"
#include "tools/editors/BaseStageEditor.h"
#include "tools/link/Client.h"
#include "tools/link/TcpReceive.h"
#include "tools/stages/StageFile.h"

namespace Kovra::Debug::StageEditor {
namespace {

namespace fs = std::filesystem;
using TcpServer::TcpReceive;

constexpr double ExchangeTimeOut = 5;
/// The longest name that a stage is saved under, in bytes. Of the files that a save writes, the
/// twin's working files have the longest names.
constexpr std::size_t LongestSaveName = Files::LongestName - StageDebugFile::Extension.size();
/// How long a frame waits for a reply. Most come within it, and it keeps the time-out meaningful
/// where frames are not paced by a display.
constexpr std::chrono::milliseconds PatiencePerFrame(10);

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// Whether the text holds the part in capitals or not: some file systems, such as FAT, take
/// "A.DEBUG.json" and "a.debug.json" for one name.
bool ContainsInAnyCase(std::string_view text, std::string_view part) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return !std::ranges::search(text, part, {}, lower, lower).empty();
}

/// Whether the name holds a control character, such as a line break, which no file name should:
/// a NUL would cut the path short, so that the save would write another file.
bool HoldsControlCharacter(std::string_view name) {
    return std::ranges::any_of(
        name, [](unsigned char letter) { return letter < 0x20 || letter == 0x7F; });
}

/// Whether a listed entry is a plain file, or a link to one. One that can't be examined, such as a
/// link that leads round in a loop, is left out with a word in the log, so that the rest is
/// listed.
bool IsPlainFile(const fs::directory_entry& entry) {
    std::error_code failure;
    const bool isPlainFile = entry.is_regular_file(failure);
    if (failure)
        Log::Warning("Left {} out of the list: {}", entry.path().string(), failure.message());
    return isPlainFile;
}

/// Reads the names of a file server's list, as a `FileListData`, and keeps those that `keeps`
/// takes, up to `most` of them. It reads no further, so that a list of a great many names costs no
/// more than one of that many.
class FileListReader : public nlohmann::json_sax<nlohmann::json> {
public:
    FileListReader(std::size_t most, std::function<bool(const std::string&)> keeps)
        : _most(most), _keeps(std::move(keeps)) {}

    /// Throws for a text that is no such list.
    void Read(std::string_view reply) {
        if (!nlohmann::json::sax_parse(reply, this) && !IsCut) throw Error("{}", _fault);
        if (!_isNamed && _fault.empty()) throw Error("it names none of its fields");
    }

    Names Kept;
    /// Whether it stopped before the end of the list, having kept `most`.
    bool IsCut = false;

    bool null() override { return Scalar("null"); }
    bool boolean(bool) override { return Scalar("true or false"); }
    bool number_integer(number_integer_t) override { return Scalar("a number"); }
    bool number_unsigned(number_unsigned_t) override { return Scalar("a number"); }
    bool number_float(number_float_t, const string_t&) override { return Scalar("a number"); }
    bool binary(binary_t&) override { return Scalar("binary"); }
    bool string(string_t& text) override {
        if (!IsInList()) return Scalar("a text");
        if (!_keeps(text)) return true;
        if (Kept.size() == _most) return !(IsCut = true);
        Kept.push_back(std::move(text));
        return true;
    }
    bool start_object(std::size_t) override { return Open("a record", false); }
    bool key(string_t& name) override {
        _isListKey = _depth == 1 && name == "FileList";
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open("a list", true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        _fault = fmt::format("not JSON: {}", message.substr(message.find("] ") + 2));
        return false;
    }

private:
    bool IsInList() const { return _listDepth && _depth == *_listDepth; }
    bool Scalar(std::string_view what) {
        if (IsInList() || (_depth == 1 && _isListKey)) return Fail(what);
        return true;
    }
    bool Open(std::string_view what, bool isList) {
        if (IsInList()) return Fail(what);
        if (_depth == 1 && _isListKey) {
            if (!isList) return Fail(what);
            _isNamed = true;
            _listDepth = _depth + 1;
        }
        // A list at the top names no field, as `[]` names none for a record's reader.
        ++_depth;
        return true;
    }
    bool Close() {
        if (IsInList()) _listDepth.reset();
        --_depth;
        return true;
    }
    bool Fail(std::string_view found) {
        _fault = fmt::format("FileList: expected a list of texts, found {}", found);
        return false;
    }

    std::size_t _most;
    std::function<bool(const std::string&)> _keeps;
    int _depth = 0;
    bool _isListKey = false;
    bool _isNamed = false;
    std::optional<int> _listDepth;
    std::string _fault;
};

/// Gathers the files that `_save` is given while it lives.
class Gathering {
public:
    Gathering(std::vector<Files::Content>*& gathering, std::vector<Files::Content>& files)
        : _gathering(gathering) {
        _gathering = &files;
    }
    ~Gathering() { _gathering = nullptr; }
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;

private:
    std::vector<Files::Content>*& _gathering;
};

/// The names of the working files that lie beside a local stage and its twin, such as those of a
/// save that was cut short between its renames.
Names WorkingFilesBeside(const ServerFileInfo& file) {
    Names names;
    if (file.type != IO::File::Target::Local) return names;
    for (const std::string& path : {file.FullPath(), StageDebugFile::PathBeside(file.FullPath())}) {
        for (const fs::path& working : Files::WorkingFilesBeside(path))
            names.push_back(working.filename());
    }
    return names;
}

/// Where a write to the path goes: a local file's through the links that lead from it, as a save
/// follows them.
fs::path WrittenPath(const std::string& path, IO::File::Target type) {
    std::error_code failure;
    if (type == IO::File::Target::Local) {
        fs::path followed = fs::weakly_canonical(path, failure);
        if (!failure) return followed;
    }
    return fs::path(path).lexically_normal();
}

/// Whether a save to the path writes that file.
bool IsSameFile(const ServerFileInfo& file, const std::string& path, IO::File::Target type) {
    return file.type == type && WrittenPath(file.FullPath(), type) == WrittenPath(path, type);
}

/// Runs `step`, and names the file in what it throws.
template <class Step>
auto InFile(const std::string& name, Step step) {
    try {
        return step();
    } catch (const Error& error) {
        throw Error("Can't load {}: {}", name, error.what());
    }
}

}  // namespace

bool BaseStageEditor::IsTcpConnect() const {
    return _tcpClient && _tcpClient->IsConnected();
}

void BaseStageEditor::OnConnect() {
    Attempt([this] {
        if (!IsTcpConnect()) Connect(ServerName());
    });
}

void BaseStageEditor::Connect(std::string host) {
    _tcpClient.reset();
    try {
        _tcpClient = std::make_unique<TcpServer::Client>(
            host, tcpServerPort, &TcpReceive::ServerConnected, &TcpReceive::ServerDisconnected,
            &TcpReceive::MessageReceived, true);
        Report(Log::Level::Info, "Connected to " + host);
    } catch (const std::exception& error) {
        Report(Log::Level::Warning, error.what());
    }
}

RoutineOf<std::string> BaseStageEditor::SendTcpMessageAndResultMessage(std::string json) {
    // Replies carry no number, so only one request may be out at a time.
    const int turn = _askedCount++;
    while (_answeredCount < turn) co_await NextFrame{};

    std::string reply;
    TcpReceive::SetReceiveData({});
    try {
        if (IsTcpConnect() && _tcpClient->Send(json)) reply = co_await AwaitReply();
    } catch (...) {
        ++_answeredCount;
        throw;
    }
    ++_answeredCount;
    co_return reply;
}

RoutineOf<std::string> BaseStageEditor::AwaitReply() {
    const double deadline = Time::RealtimeSinceStartup() + ExchangeTimeOut;
    while (true) {
        // Asked first, because a server may answer and then close.
        const bool isConnected = IsTcpConnect();
        std::string reply = TcpReceive::ReceiveData(PatiencePerFrame);
        if (!reply.empty()) co_return reply;
        if (!isConnected || Time::RealtimeSinceStartup() >= deadline) break;
        co_await NextFrame{};
    }
    // The reply may yet come, and would pass for the next request's.
    ConnectAnew();
    throw NoAnswer();
}

void BaseStageEditor::ConnectAnew() {
    // A new connection owes no reply.
    if (IsTcpConnect()) Connect(_tcpClient->ServerIp());
}

RoutineOf<std::optional<std::string>> BaseStageEditor::LoadText(Target type,
                                                                std::string fileFullPath,
                                                                std::size_t longest) {
    if (type == Target::Local) {
        if (!Files::Exists(fileFullPath)) co_return std::nullopt;
        co_return IO::File::ReadText(fileFullPath, longest);
    }
    // Or a file that is there would pass for one that is missing.
    if (!IsTcpConnect()) throw ActionFailure("the file server is not connected");

    const std::string reply =
        co_await SendTcpMessageAndResultMessage(CreateExistFileMessage(fileFullPath));
    // A reply that says nothing is no word that the file is missing: a twin taken for missing
    // would be saved over.
    ExistFileData existence;
    try {
        existence = ReadAnswer<ExistFileData>(reply);
    } catch (const Error& error) {
        ConnectAnew();
        throw ActionFailure("the file server's answer about {} is no {}: {}", fileFullPath,
                            TypeName<ExistFileData>(), error.what());
    }
    if (!existence.Exist) co_return std::nullopt;
    std::string text = co_await SendTcpMessageAndResultMessage(CreateReadFileMessage(fileFullPath));
    if (text.size() > longest)
        throw TooLong("it is longer than the {} bytes that it can be", longest);
    co_return text;
}

std::string BaseStageEditor::LocalFolder() const {
    return Path::DataPath() / "Resources/Data" / GetSaveParentDirectoryName();
}

RoutineOf<std::vector<ServerFileInfo>> BaseStageEditor::ListServerFiles(std::string folder) {
    std::vector<ServerFileInfo> files;
    if (!IsTcpConnect()) co_return files;

    const std::string directory = "./" + folder;
    const std::string reply =
        co_await SendTcpMessageAndResultMessage(CreateFileListMessage(directory));
    if (reply.empty()) co_return files;
    FileListReader list(LongestList, [&](const std::string& name) {
        Names listed = {name};
        IgnoreItem(listed);
        if (!listed.empty() && !StaysInFolder(name)) {
            Log::Warning("Refused the server's \"{}\": it lies outside {}", name, directory);
            return false;
        }
        return !listed.empty();
    });
    try {
        list.Read(reply);
    } catch (const Error& error) {
        ConnectAnew();
        throw ActionFailure("the file server's list of {} is no list of files: {}", directory,
                            error.what());
    }
    if (list.IsCut) SayListIsCut("the file server", directory);
    for (std::string& name : list.Kept) files.push_back({Target::Server, directory, name});
    co_return files;
}

void BaseStageEditor::SayListIsCut(std::string_view holder, const std::string& folder) {
    Warn(fmt::format("LIST: {} has more than {} files in {}; the list holds the first {}", holder,
                     LongestList, folder, LongestList));
}

std::vector<ServerFileInfo> BaseStageEditor::ListLocalFiles() {
    const std::string directory = LocalFolder();
    Names names;
    std::error_code failure;
    fs::recursive_directory_iterator entries(
        directory, fs::directory_options::skip_permission_denied, failure);
    for (; !failure && entries != fs::end(entries); entries.increment(failure)) {
        // The iterator would pass over a folder that can't be read without a word, so it is
        // tried first, and left out as an entry that can't be examined is. Links aren't followed.
        std::error_code unreadable;
        if (entries->is_directory(unreadable) && !entries->is_symlink(unreadable)) {
            const fs::directory_iterator tried(entries->path(), unreadable);
            if (unreadable) {
                Log::Warning("Left {} out of the list: {}", entries->path().string(),
                             unreadable.message());
                entries.disable_recursion_pending();
                continue;
            }
        }
        if (IsPlainFile(*entries) && entries->path().extension() == StageFile::Extension) {
            names.push_back(entries->path().lexically_relative(directory));
        }
    }
    if (failure && failure != std::errc::no_such_file_or_directory) {
        Log::Warning("Listed only a part of {}: {}", directory, failure.message());
    }
    IgnoreItem(names);
    std::ranges::sort(names);
    if (names.size() > LongestList) {
        names.resize(LongestList);
        SayListIsCut("the local data", directory);
    }

    std::vector<ServerFileInfo> files;
    for (const std::string& name : names) files.push_back({Target::Local, directory, name});
    return files;
}

Routine BaseStageEditor::_UpDateStageFileList() {
    std::vector<ServerFileInfo> serverFiles;
    std::exception_ptr silence;
    try {
        serverFiles = co_await ListServerFiles(GetSaveParentDirectoryName());
    } catch (const ActionFailure&) {
        // Such as `NoAnswer`. The local files are listed all the same.
        silence = std::current_exception();
    }

    Names options;
    _stageFileInfo.clear();
    const auto addSection = [&](const char* heading, const std::vector<ServerFileInfo>& files) {
        options.emplace_back(heading);
        _stageFileInfo.emplace_back();
        for (const ServerFileInfo& file : files) {
            options.push_back(file.filename);
            _stageFileInfo.emplace_back(file);
        }
    };
    addSection("--- server data", serverFiles);
    addSection("--- local data", ListLocalFiles());
    SetOptions(StageFileDropdwonList(), std::move(options));
    if (silence) std::rethrow_exception(silence);
}

Routine BaseStageEditor::_OnLoad() {
    // By its place in the list, not its words: a server's file and a local one may share a name.
    const int chosen = StageFileDropdwonList().Value();
    // Such as a heading, or the hint that the list shows before it is first filled.
    if (chosen < 0 || chosen >= std::ssize(_stageFileInfo) || !_stageFileInfo[chosen]) {
        throw Error("Can't load: no file is chosen. Press LIST and choose one");
    }
    const ServerFileInfo file = *_stageFileInfo[chosen];
    if (HoldsControlCharacter(file.filename)) {
        throw Error("Can't load {:?}: its name holds a control character", file.filename);
    }
    const std::string name = fs::path(file.filename).stem();
    CheckNotSaving(file);
    const auto reading = std::make_shared<Reading>(Reading{file});
    _readings.push_back(reading);

    std::optional<std::string> stageText;
    try {
        stageText = co_await _LoadSync(file);
    } catch (const TooLong& error) {
        throw Error("Can't load {}: {}", file.filename, error.what());
    }
    if (!stageText || stageText->empty()) {
        Report(Log::Level::Warning, "Can't load " + file.filename + ": nothing could be read");
        co_return;
    }
    std::any stage;
    try {
        stage = InFile(file.filename, [&] {
            if (!CheckPairsOfCurlyBracket(*stageText)) throw Error("its braces don't pair up");
            return CreateStageDataFromJsonText(*stageText);
        });
    } catch (const Error&) {
        // The server's text that is no stage may be its answer to another request.
        if (file.type == Target::Server) ConnectAnew();
        throw;
    }

    const std::string twinPath = StageDebugFile::PathBeside(file.FullPath());
    const std::string twinName = StageDebugFile::PathBeside(file.filename);
    std::optional<std::string> twinText;
    try {
        twinText = co_await LoadText(file.type, twinPath, LongestTwin);
    } catch (const TooLong& error) {
        throw Error("Can't load {}: {}", twinName, error.what());
    }
    std::optional<DebugStageEditorData> twin;
    // Only a missing twin is none: a stage shown without its damaged twin would be saved over it
    // with the last stage's values.
    if (twinText) {
        try {
            twin = InFile(twinName, [&] {
                if (twinText->empty()) throw Error("it is empty");
                if (!CheckPairsOfCurlyBracket(*twinText)) throw Error("its braces don't pair up");
                auto read = ReadFileRecord<DebugStageEditorData>(*twinText);
                read.FileName = name;
                // Each item that its tables leave out is written back with its defaults: a short
                // twin of empty items would take OVERWRITE far past what LOAD reads.
                if (!StoredWithin(twinPath, read, file.type)) {
                    throw Error("saved again, it would be longer than the {} bytes that LOAD reads",
                                LongestTwin);
                }
                return read;
            });
        } catch (const Error&) {
            // The server's text that is no twin may be its answer to another request.
            if (file.type == Target::Server) ConnectAnew();
            throw;
        }
    }

    // Or the screen would show what that save then writes over, and OVERWRITE write it back.
    CheckNotSaving(file);
    if (reading->IsOvertaken) {
        throw Error(
            "Can't load {}: it was saved while it was read, so what was read may be old. "
            "LOAD it again",
            file.filename);
    }
    InFile(file.filename, [&] { _OnLoad(stage, twin ? &*twin : nullptr); });
    _currentSelectStageInfo = file;
    SetSaveFileName(name);
    const std::string loaded =
        fmt::format("Loaded {}{}", file.filename, twin ? "" : " without a twin");
    if (const Names working = WorkingFilesBeside(file); !working.empty()) {
        Report(Log::Level::Warning,
               fmt::format("{}, beside working files that a save cut short may have left: {}",
                           loaded, fmt::join(working, ", ")));
    } else {
        Report(Log::Level::Info, loaded);
    }
}

Routine BaseStageEditor::OverwriteLoaded() {
    if (!_currentSelectStageInfo) {
        throw Error("Can't overwrite: no stage has been loaded. LOAD one, or SAVE under a name");
    }
    const ServerFileInfo file = *_currentSelectStageInfo;
    co_await _saveStageData(file.FullPath(), file.type);
}

Routine BaseStageEditor::SaveByName() {
    const std::string name = SaveFileName();
    if (name.empty()) throw Error("Can't save without a name: type one beside Name");
    const std::string fileName = name + std::string(StageFile::Extension);
    // One like "a.debug" would replace the twin of "a".
    if (name.find_first_of("/\\") != name.npos || Contains(name, "..") ||
        ContainsInAnyCase(fileName, StageDebugFile::Extension) || HoldsControlCharacter(name)) {
        throw Error(
            "Can't save as {:?}: give a plain name, without / \\ .. .debug or control "
            "characters",
            name);
    }
    const std::string folder =
        saveType == Target::Local ? LocalFolder() : "./" + GetSaveParentDirectoryName();
    co_await _saveStageData(folder + "/" + fileName, saveType);
}

Routine BaseStageEditor::_saveStageData(std::string saveFilePath, Target type) {
    // A name too long for the files is refused before anything is built, with words that say why.
    // Of the names that the save writes, the twin's working files have the longest.
    const fs::path twinPath = StageDebugFile::PathBeside(saveFilePath);
    if (twinPath.filename().native().size() > Files::LongestName) {
        const std::string name = fs::path(saveFilePath).stem();
        if (name.size() > LongestSaveName) {
            throw Error("Can't save under a name longer than {} bytes: \"{}\"", LongestSaveName,
                        name);
        }
        throw Error(
            "Can't save under \"{}\": its twin's name, with each .json in it made "
            ".debug.json, would be longer than {} bytes",
            name, Files::LongestName);
    }
    const std::shared_ptr<PendingSave> save = TakeSave(std::move(saveFilePath), type);
    std::erase_if(_readings,
                  [](const std::weak_ptr<Reading>& reading) { return reading.expired(); });
    for (const std::weak_ptr<Reading>& weak : _readings) {
        if (const auto reading = weak.lock(); IsSameFile(reading->File, save->Path, type))
            reading->IsOvertaken = true;
    }
    // Saves are written in the order in which they were pressed, so that one that waited longer
    // never writes over a later one.
    if (!save->Awaited.empty() || !_pendingSaves.empty()) {
        Report(Log::Level::Info, fmt::format("Saving {}: waiting for the file server", save->Path));
        _pendingSaves.push_back(save);
        std::exception_ptr failure;
        try {
            co_await ReceiveTables(save);
            while (!save->IsDone && _pendingSaves.front() != save) co_await NextFrame{};
        } catch (...) {
            failure = std::current_exception();
        }
        std::erase(_pendingSaves, save);
        if (failure) std::rethrow_exception(failure);
    }
    if (!save->IsDone) WriteSave(*save);
}

void BaseStageEditor::CheckNotSaving(const ServerFileInfo& file) const {
    for (const std::shared_ptr<PendingSave>& save : _pendingSaves) {
        if (!save->IsDone && IsSameFile(file, save->Path, save->Type)) {
            throw Error(
                "Can't load {}: its save is still waiting for the file server. LOAD it again "
                "once it is saved",
                file.filename);
        }
    }
}

std::shared_ptr<BaseStageEditor::PendingSave> BaseStageEditor::TakeSave(std::string saveFilePath,
                                                                        Target type) {
    // All at once, so that nothing done on the screen while the tables come changes the save.
    auto save = std::make_shared<PendingSave>();
    save->Path = std::move(saveFilePath);
    save->Type = type;
    save->Twin = CreateDebugStageSaveData(&save->Awaited);
    {
        const Gathering gathering(_gathered, save->Written);
        _SaveNativeStageData(save->Path, type);
    }
    return save;
}

Routine BaseStageEditor::ReceiveTables(std::shared_ptr<PendingSave> save) {
    while (!save->IsDone && !save->Awaited.empty()) {
        const AwaitedTable table = save->Awaited.front();
        std::optional<std::string> text;
        std::string why;
        bool isTooLong = false;
        try {
            text = co_await LoadText(table.File.type, table.File.FullPath(), LongestTwin);
            if (!text) why = "the file server doesn't have it";
        } catch (const TooLong& error) {
            why = error.what();
            isTooLong = true;
        } catch (const Error& error) {
            // Such as `NoAnswer`. The save goes on, and tells of it when it is done.
            why = error.what();
        }
        // Written meanwhile, without it.
        if (save->IsDone) co_return;
        save->Awaited.erase(save->Awaited.begin());
        if (isTooLong) throw Error("Can't save {}: its {}: {}", save->Path, table.Name, why);

        try {
            if (text) table.Fill(save->Twin, *text);
        } catch (const Error& error) {
            why = error.what();
            // Text that is no table may be the answer to another request.
            if (table.File.type == Target::Server) ConnectAnew();
        }
        if (!why.empty()) {
            save->Lacks.push_back(fmt::format("its {}: {}", table.Name, why));
            continue;
        }
        // Each item that the table leaves out is written with its defaults, so a short table may
        // make a twin that is far too long.
        if (!StoredWithin(StageDebugFile::PathBeside(save->Path), save->Twin, save->Type)) {
            throw Error(
                "Can't save {}: its {} would take its twin past the {} bytes that LOAD reads",
                save->Path, table.Name, LongestTwin);
        }
    }
}

void BaseStageEditor::WriteSave(PendingSave& save) {
    save.IsDone = true;
    {
        const Gathering gathering(_gathered, save.Written);
        _save(StageDebugFile::PathBeside(save.Path), save.Twin, save.Type);
    }
    std::vector<std::string> leftovers;
    if (save.Type == Target::Local) {
        // Locally both are written at once, so that a failure of either leaves both as they were.
        leftovers = Files::WriteTogether(save.Written);
    } else {
        for (const Files::Content& file : save.Written)
            IO::File::Upload(file.Path, file.Bytes, _tcpClient.get());
    }
    if (save.Lacks.empty()) Report(Log::Level::Info, "Saved " + save.Path);
    // Shown too, unless a failure that came meanwhile fills the line.
    for (const std::string& leftover : leftovers) {
        if (_showsFailure) {
            Log::Error("{}", leftover);
        } else {
            Report(Log::Level::Error, leftover);
        }
    }
    if (!save.Lacks.empty()) {
        throw ActionFailure("saved {} without {}", save.Path, fmt::join(save.Lacks, "; without "));
    }
}

void BaseStageEditor::FinishSaves(const std::string& action, const std::string& when) {
    for (const std::shared_ptr<PendingSave>& save : std::exchange(_pendingSaves, {})) {
        if (save->IsDone) continue;
        for (const AwaitedTable& table : save->Awaited)
            save->Lacks.push_back(fmt::format("its {}: it hadn't come when {}", table.Name, when));
        save->Awaited.clear();
        try {
            WriteSave(*save);
        } catch (const ActionFailure& failure) {
            Report(Log::Level::Warning, fmt::format("{}: {}", action, failure.what()));
        } catch (const std::exception& error) {
            Report(Log::Level::Error, error.what());
        }
    }
}

void BaseStageEditor::Gather(std::string saveFilePath, std::optional<std::string> bytes,
                             std::size_t longest) {
    if (!bytes) {
        throw Error("Can't save {}: it would be longer than the {} bytes that LOAD reads",
                    saveFilePath, longest);
    }
    _gathered->push_back({std::move(saveFilePath), std::move(*bytes)});
}

Names BaseStageEditor::GetEnginePathFiles(const std::string& path) {
    Names files;
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, noFolder)) {
        if (IsPlainFile(entry))
            files.push_back(IO::File::ConvertOSPathToEnginePath(entry.path().string()));
    }
    if (noFolder) Log::Info("BaseStageEditor::GetEnginePathFiles::is not found path({})", path);
    std::ranges::sort(files);
    return files;
}

bool BaseStageEditor::StaysInFolder(const std::string& name) {
    const fs::path path = IO::File::ConvertOSPathToEnginePath(name);
    return !name.empty() && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

std::string BaseStageEditor::GetAssetFileName(const std::string& path) {
    return fs::path(path).filename();
}

void BaseStageEditor::IgnoreItem(Names& list) {
    std::erase_if(list, [](const std::string& name) {
        return !Contains(name, StageFile::Extension) || Contains(name, StageDebugFile::Extension);
    });
}

bool BaseStageEditor::CheckPairsOfCurlyBracket(std::string_view jsonData) {
    return CountChar(jsonData, '{') == CountChar(jsonData, '}');
}

int BaseStageEditor::CountChar(std::string_view s, char c) {
    return static_cast<int>(std::ranges::count(s, c));
}

}  // namespace Kovra::Debug::StageEditor
