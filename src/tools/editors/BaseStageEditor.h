#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/services/Files.h"
#include "tools/editors/EditorControls.h"
#include "tools/files/File.h"
#include "tools/stages/DebugStageEditorData.h"

namespace Kovra::Debug::StageEditor {

/// A file in one of the editors' lists.
struct ServerFileInfo {
    IO::File::Target type;
    std::string directory;
    /// From the directory, with its extension.
    std::string filename;

    std::string FullPath() const { return directory + "/" + filename; }
};

/// What the three stage editors share: the controls that they all have, the link to the file
/// server, and listing, loading and saving a stage with its twin. It sits on the screen's root.
class BaseStageEditor : public Component,
                        protected EditorControls,
                        protected TcpServer::MessageBuilder {
public:
    using Target = IO::File::Target;

    static inline int tcpServerPort = 3000;
    /// Where CLOSE goes: the stage shelves, which open the editors from the game.
    static constexpr const char* CloseScene = "DebugStageLoad";
    static const Names BASE_INPUT_FIELD_NAMES;
    static const Names BASE_TOGGLE_NAMES;
    /// The longest stage that LOAD reads and a save writes, in bytes: more than the largest board,
    /// whose cells each hold a Zevir and a gimmick's range.
    static constexpr std::size_t LongestStage = 512 << 10;
    /// The same for a twin, and for each table that a save copies into it: scores of times a twin
    /// whose tables hold the levels of endless play. Parsed, a text of empty items takes many
    /// times its size, and each of them is written back with its defaults, so a longer one would
    /// hold the game for frames.
    static constexpr std::size_t LongestTwin = 256 << 10;
    /// The most files that a list offers of those that the file server, or this copy, has in a
    /// folder: more than anyone scrolls through, and few enough for the open list to keep to its
    /// frame.
    static constexpr std::size_t LongestList = 1000;

    BaseStageEditor();
    ~BaseStageEditor() override;

    void Describe(Fields& fields) override;

    // The screen's buttons.
    void OnConnect();
    void OnUpdateFileList() { UpDateStageFileList(); }
    /// Loads the file chosen in the list; refused when none is.
    void OnLoad() { Attempt("LOAD", _OnLoad()); }
    /// Saves under the typed name, where `saveType` says.
    void OnSave() { Attempt("SAVE", SaveByName()); }
    /// Saves over the file that was loaded last; refused when none was.
    void OnOverwriteSave() { Attempt("OVERWRITE", OverwriteLoaded()); }
    void OnApply() {}
    void SetSavesToServer(bool isOn) { saveType = isOn ? Target::Server : Target::Local; }
    /// Goes back to the screen that opened the editor. What isn't saved is lost; a save that was
    /// pressed is written first.
    void OnClose();

    virtual void UpDateStageFileList() { Attempt("LIST", _UpDateStageFileList()); }
    bool IsTcpConnect() const;

protected:
    void Update() override;
    bool StartsFirst() const override { return true; }
    /// Writes the saves that are under way: no frame runs after it.
    void OnApplicationQuit() override;

    virtual Names GetDropDownFieldNames() const { return {""}; }
    virtual Names GetInputFieldNames() const { return BASE_INPUT_FIELD_NAMES; }
    virtual Names GetToggleFieldNames() const { return BASE_TOGGLE_NAMES; }
    virtual void InitializationUI();

    virtual std::string GetSaveParentDirectoryName() const { return "base"; }
    /// The editor's own stage record; throws when the text is none.
    virtual std::any CreateStageDataFromJsonText(const std::string& /*text*/) const { return {}; }
    /// Shows a stage and its twin, if it has one. For a faulty stage it throws and changes nothing.
    virtual void _OnLoad(const std::any& stageData, const DebugStageEditorData* debugStageData);
    virtual void _SaveNativeStageData(const std::string& /*saveFilePath*/, Target /*type*/) {}
    virtual void _OnLoadDebugData(const DebugStageEditorData* debugStageData);
    /// What a new editor's twin sets, which a stage without a twin is shown with.
    virtual DebugStageEditorData NewTwin() const { return {}; }

    /// A table that a save copies into its twin once the file server has sent it.
    struct AwaitedTable {
        /// What messages call it, such as "level table steep.json".
        std::string Name;
        ServerFileInfo File;
        /// Puts the table that the text holds into its place in the twin. Throws for a text that
        /// is no such table.
        std::function<void(DebugStageEditorData& twin, std::string_view text)> Fill;
    };
    /// The twin that a save writes, as the screen shows it when the save is pressed. The tables
    /// that it is to hold from the file server go into `awaited`, and the save reads them in turn.
    /// One that can't be read it goes without: it writes the pair all the same, and then fails,
    /// saying why for each, such as "its level table a.json: …".
    virtual DebugStageEditorData CreateDebugStageSaveData(std::vector<AwaitedTable>* awaited);

    /// The typed name without the blanks around it, which no one means as part of a file name.
    std::string SaveFileName() const;
    void SetSaveFileName(std::string name) const;
    std::string ServerName() const;
    /// The typed size, which the board takes when it is next built.
    int Width() const { return Number<int>(WidthInput); }
    int Height() const { return Number<int>(HeightInput); }
    void ShowSize(int width, int height) const;
    Dropdown& StageFileDropdwonList() const { return DropDownNamed("StageFileListDropDown"); }

    /// Registers the screen's camera, makes the folder that local saves go into, and notes the
    /// screen to go back to.
    void PrepareScene();
    /// What lies under the pointer, wherever `pos` is.
    static Ref<SceneObject> GetTileObjectFromScreenPosition(Vector3 pos = {});
    /// Paints one object that the finger passes over. An editor that paints nothing keeps this.
    virtual void Paint(const SceneObject& /*object*/) {}

    /// Runs something that the designer asked for; a failure is logged and shown on the screen.
    /// The message line tells how the last of them went, so each takes down a failure that an
    /// earlier one showed. `action` is what the screen calls it, such as the label of its button.
    void Attempt(std::string action, Routine work) {
        StartRoutine(Reporting(std::move(action), std::move(work)));
    }
    void Attempt(const std::function<void()>& work);
    /// Shows a word of warning on the message line, as a failure is shown, and logs it.
    void Warn(const std::string& line) { Report(Log::Level::Warning, line); }

    /// A failure whose words don't say whose it was: the action that ends in it adds that, since
    /// it can end long after it began.
    struct ActionFailure : Error {
        using Error::Error;
    };
    /// A request that the file server left unanswered.
    struct NoAnswer : ActionFailure {
        NoAnswer() : ActionFailure("the file server didn't answer") {}
    };
    /// A text longer than its reader takes, which is refused before it is parsed.
    struct TooLong : Error {
        using Error::Error;
    };

    Routine _UpDateStageFileList();
    /// The stage files that the server has in a folder under its root, the first `LongestList` of
    /// them; the line says when there are more. Throws `NoAnswer`, or an `ActionFailure` that
    /// names the folder when the reply is no list.
    RoutineOf<std::vector<ServerFileInfo>> ListServerFiles(std::string folder);
    /// None when the file is missing, which is not the same as empty. Throws `NoAnswer`, an
    /// `ActionFailure` when the link is down, and `TooLong` for a text of more than `longest`
    /// bytes.
    RoutineOf<std::optional<std::string>> LoadText(Target type, std::string fileFullPath,
                                                   std::size_t longest);
    RoutineOf<std::optional<std::string>> _LoadSync(const ServerFileInfo& file) {
        return LoadText(file.type, file.FullPath(), LongestStage);
    }

    /// Writes a record, or throws. During a save, the files wait to be written together, once
    /// the twin is complete.
    template <Record T>
    void _save(const std::string& saveFilePath, const T& saveData, Target type) {
        if (!_gathered) return IO::File::Save(saveFilePath, saveData, type, _tcpClient.get());
        Gather(saveFilePath, StoredWithin(saveFilePath, saveData, type), LongestFileOf<T>());
    }

    /// The files directly in a folder, in order.
    static Names GetEnginePathFiles(const std::string& path);
    /// Whether a name, such as one that the file server lists or a twin gives, stays within the
    /// folder that it is of.
    static bool StaysInFolder(const std::string& name);
    static std::string GetAssetFileName(const std::string& path);
    /// Keeps the names of stage files.
    static void IgnoreItem(Names& list);
    static bool CheckPairsOfCurlyBracket(std::string_view jsonData);
    static int CountChar(std::string_view s, char c);

    static constexpr const char* WidthInput = "WdithInputField";
    static constexpr const char* HeightInput = "HeightInputField";

    bool _autoConnect = false;

private:
    /// Paints what the finger has passed over since the last frame, so that a fast drag leaves
    /// out no cell between the points where frames find it.
    void PaintStroke();

    /// Runs a step of an action that has begun: a failure is reported, and an earlier one stays.
    void Try(const std::function<void()>& work);
    Routine Reporting(std::string action, Routine work);
    /// Logs a line and shows it on the screen, unless it is an info line and the screen tells of
    /// a failure, which only the start of an action takes down: the later words of the failure's
    /// own action, and those of one that ends late, go to the log alone.
    void Report(Log::Level level, const std::string& line);
    /// Clears the message line if it tells of a failure from an earlier frame.
    void TakeDownFailure();

    /// Closes the link, if there is one, and opens a new one. A failure is reported.
    void Connect(std::string host);
    /// One request and its reply, after those that were asked for before. Empty when the link is
    /// down; throws `NoAnswer` when it drops or stays silent for five seconds.
    RoutineOf<std::string> SendTcpMessageAndResultMessage(std::string json);
    RoutineOf<std::string> AwaitReply();
    /// Closes the link, if it is up, and opens a new one to the same host: an answer that is no
    /// answer to its request may be that of an earlier one, which would put every later answer one
    /// behind its request. A failure is reported.
    void ConnectAnew();

    std::string LocalFolder() const;
    /// The stage files in this copy's folder, the first `LongestList` of them in order; the line
    /// says when there are more.
    std::vector<ServerFileInfo> ListLocalFiles();
    /// Says on the line that a list holds only the first `LongestList` files that the holder has
    /// in the folder.
    void SayListIsCut(std::string_view holder, const std::string& folder);
    Routine _OnLoad();
    Routine SaveByName();
    Routine OverwriteLoaded();
    Routine _saveStageData(std::string saveFilePath, Target type);

    /// A save that has been pressed: what it is to write, all taken at the press, and the tables
    /// that it still awaits from the file server.
    struct PendingSave {
        std::string Path;
        Target Type = Target::Local;
        /// The stage file as it is to be written: a local file's bytes, or the server's request.
        std::vector<Files::Content> Written;
        DebugStageEditorData Twin;
        std::vector<AwaitedTable> Awaited;
        /// Words for each table that it goes without.
        Names Lacks;
        /// Whether it has been written, or has failed.
        bool IsDone = false;
    };
    /// A LOAD under way, and whether a save of its file has been pressed since it began, which
    /// may write that file after LOAD has read it.
    struct Reading {
        ServerFileInfo File;
        bool IsOvertaken = false;
    };
    /// Throws when a save of the file waits: LOAD would show what the save then writes over.
    void CheckNotSaving(const ServerFileInfo& file) const;
    /// Takes what a save writes from the screen. Throws for a faulty input.
    std::shared_ptr<PendingSave> TakeSave(std::string saveFilePath, Target type);
    /// Reads the tables that the save awaits, in turn, unless it is written meanwhile.
    Routine ReceiveTables(std::shared_ptr<PendingSave> save);
    /// Writes the stage and its twin. Throws an `ActionFailure` naming each table that the twin
    /// goes without, once the pair is written.
    void WriteSave(PendingSave& save);
    /// Writes the saves that still await tables, without them, since the routines that await them
    /// end with the editor. `when` says when that is, for the words on each table.
    void FinishSaves(const std::string& action, const std::string& when);

    /// What a record is written as: a local file's bytes, or the request that stores it on the
    /// server.
    template <Record T>
    static std::string Stored(const std::string& saveFilePath, const T& saveData, Target type) {
        return type == Target::Local ? IO::File::LocalText(saveData)
                                     : CreateOutPutObjectMessage(
                                           saveData, TcpServer::MessageTarget::File, saveFilePath);
    }
    /// The longest file of the record that LOAD reads.
    template <Record T>
    static constexpr std::size_t LongestFileOf() {
        return std::is_same_v<T, DebugStageEditorData> ? LongestTwin : LongestStage;
    }
    /// The same, when it is no longer than LOAD reads; none for a longer one, which costs no
    /// more to find than one that fits.
    template <Record T>
    static std::optional<std::string> StoredWithin(const std::string& saveFilePath,
                                                   const T& saveData, Target type) {
        if (!ToJson(saveData, LongestFileOf<T>())) return std::nullopt;
        std::string bytes = Stored(saveFilePath, saveData, type);
        if (bytes.size() > LongestFileOf<T>()) return std::nullopt;
        return bytes;
    }
    /// Adds a file to the save under way. Throws for none, which is longer than the `longest`
    /// bytes that LOAD reads.
    void Gather(std::string saveFilePath, std::optional<std::string> bytes, std::size_t longest);

    Ref<Text> _serverConnectStateText;
    /// Tells how the last action went.
    Ref<Text> _messageText;
    Color _messageColor;
    Color _failureColor;
    bool _showsFailure = false;
    /// When the line was last written.
    std::int64_t _shownFrame = -1;
    Target saveType = Target::Server;
    std::unique_ptr<TcpServer::Client> _tcpClient;
    /// Numbers the exchanges: how many were asked for, and how many are over.
    int _askedCount = 0;
    int _answeredCount = 0;
    bool _isClosing = false;
    std::optional<ServerFileInfo> _currentSelectStageInfo;
    /// The files behind the file list's options, one for each; none behind a heading.
    std::vector<std::optional<ServerFileInfo>> _stageFileInfo;
    /// Where `_save` puts the files of the save under way; none outside a save.
    std::vector<Files::Content>* _gathered = nullptr;
    /// The saves that wait, in the order in which they were pressed.
    std::vector<std::shared_ptr<PendingSave>> _pendingSaves;
    /// Those of the LOADs under way; each holds its own.
    std::vector<std::weak_ptr<Reading>> _readings;
    /// Whether a finger is down that didn't land on a control, or on an open list.
    bool _isPainting = false;
    /// Whether the stroke has reached something to paint: as it does, it begins as an action.
    bool _hasStrokeBegun = false;
    /// Where the stroke has been painted up to; none before its first frame.
    std::optional<Vector2> _strokeEnd;
};

}  // namespace Kovra::Debug::StageEditor
