/*
 * Damages what the game reads from outside (saved records, sounds, stages, file server replies,
 * battle messages, the time reply) and then keeps playing with whatever was accepted. Each test
 * runs in rounds, one per seed, and the seed picks the case and starts the Mutator. Feed is given
 * the good text together with its spoiled copy. An input may be turned down, which shows as a
 * `.damaged` file, an Error that names the file or one of the ExpectedErrors; otherwise a Bot, a
 * Monkey or a few button presses put it to use. The fixture prepares the good inputs through a
 * short game of its own before a test starts.
 */
#include <thread>

#include "board/game/CurrentGame.h"
#include "board/game/EndlessPlayGameData.h"
#include "board/input/GamePadData.h"
#include "engine/services/Files.h"
#include "foundation/application/Main.h"
#include "foundation/link/DebugTcpFrame.h"
#include "foundation/records/GameOptionData.h"
#include "foundation/records/UserData.h"
#include "foundation/stages/EndlessPlayStageData.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "foundation/storage/AesCrypter.h"
#include "foundation/storage/LocalStorage.h"
#include "modes/battle/BattleLinkMessage.h"
#include "modes/battle/Server.h"
#include "robustness/SeededTest.h"
#include "support/Bot.h"
#include "support/FileServer.h"
#include "support/Monkey.h"
#include "support/Mutator.h"
#include "tools/editors/BaseStageEditor.h"
#include "tools/stages/DebugStageEditorData.h"

namespace Kovra {
namespace {

using Debug::StageEditor::BaseStageEditor;
using Debug::StageEditor::DebugStageEditorData;

/// A kind of stage: where it is played, where it is edited, and a good one.
struct StageKind {
    std::string Scene;
    std::string Folder;
    std::string Text;
};

/// Every input from outside is spoiled, and whatever the game accepts of it is then put to use.
class SpoiledInputTest : public SeededTest {
protected:
    // Desktop is declared ahead of `_usualPort`, so it already has its port when this initializer
    // reads it. The exchange points the editors at Desktop and keeps the old port for the
    // destructor.
    SpoiledInputTest() : _usualPort(std::exchange(BaseStageEditor::tcpServerPort, Desktop.Port())) {
        // This game runs only until the constructor ends. The crypter is therefore copied out of
        // its instance, and the stage texts are made while the game is still there.
        const Driver game({.Scene = "Test/Empty"});
        _crypter = *AesCrypter::Instance();
        Stages = {
            {"SinglePlay", "Stage",
             LocalStorage::LoadLocalTextAsset("Data/Stage/Ground/EyeOfTheStorm")},
            {"MultiPlay", "MultiStage", ToJson(MultiPlayStageData::CreateDebugStageData())},
            {"EndlessPlay", "Endless", ToJson(EndlessPlayStageData::CreateDebugStageData())},
        };
    }
    // The port is static and outlives the fixture, so it has to be put back for whatever runs next
    // in the same process.
    ~SpoiledInputTest() override { BaseStageEditor::tcpServerPort = _usualPort; }

    // The time is 20000 days in seconds, 1728000000, which is half a second before the `st` that
    // TimeReply serves. With 3 lives and some progress, there is something to lose when the file
    // is spoiled.
    static UserData SeasonedRecord() {
        UserData record{.Life = 3, .LastTime = 20000 * 86400.0};
        record.EndlessModePlayData.PlayCount = 7;
        for (const char* mission : {"400001", "400002", "400003"})
            record.SetSuccessMission(MissionModeType::EndlessPlay, mission);
        record.ItemStocks.Items = {{StockItemType::SpAttack1x1, 2},
                                   {StockItemType::CoolTimiZero, 1}};
        return record;
    }

    // A file is the length of the encrypted payload in four bytes, lowest first, and then the
    // payload. A payload of 300 bytes (0x12C) starts with 2C 01 00 00; the cast keeps the low
    // eight bits of each shift.
    std::string SaveFileOf(std::string_view json) const {
        const std::string payload = _crypter->CryptProcess(json, false);
        std::string file;
        for (int i = 0; i < 4; ++i) file += static_cast<char>(payload.size() >> 8 * i);
        return file + payload;
    }

    /// Spoils mostly the JSON inside the encryption, and sometimes the file around it.
    void WriteSpoiledRecord(const char* name, const std::string& json, std::uint32_t seed) {
        // Seeds 6, 13, 20 and so on damage the finished file, length and encrypted bytes included.
        // The others spoil the JSON and then encrypt it properly, so that the damage gets past the
        // decryption and reaches the parser.
        Mutator mutator(seed);
        const std::string good = SaveFileOf(json);
        Files::Write(Data->Path() / name, seed % 7 == 6
                                              ? Feed(good, mutator.SpoilBytes(good))
                                              : SaveFileOf(Feed(json, mutator.Spoil(json))));
    }

    // A refusal is recognised by the file that then stands beside the record under its name plus
    // `.damaged`.
    bool WasRefused(std::string_view name) const {
        return Files::Exists(Data->Path() / fmt::format("{}.damaged", name));
    }

    /// Loses a game of endless play, and runs until it has been added to the record.
    void LoseEndlessGame() {
        // The bot's 60 frames are a minimum unless the game ends sooner, since Play finishes the
        // move it is in. The count is then changed directly, which ends the game without waiting
        // for a real defeat, and the last steps leave time for the result to reach the record.
        Hand(*Game).WaitForStart();
        Bot(*Game).Play(60);
        dynamic_cast<EndlessPlayGameData&>(*CurrentGame::Data()).ReduceGameOverOzonCount(-100);
        Game->PressWhenReady("CloseButton");
        Game->Step(400);
    }

    // Expects an editor scene to be open. The steps between the presses let the list arrive and
    // the drop-down open. A spoiled reply can leave `a.json` out of the list, and Load is pressed
    // even then.
    void LoadInEditor() {
        Game->PressWhenReady("ListButton");
        Game->Step(30);
        Game->PressWhenReady("StageFileListDropDown");
        Game->Step(20);
        // The list closes at a touch beside it.
        Game->FindControl("a.json") ? Game->Press("a.json") : Game->Tap({1, 1});
        Game->PressWhenReady("LoadButton");
        Game->Step(30);
    }

    // Must stay above `_usualPort`, whose initializer asks it for its port.
    FileServer Desktop;
    // The order matters: BattleLinkMessage takes index 1 for the multi-play stage, and the other
    // tests choose by the seed modulo the size.
    std::vector<StageKind> Stages;

private:
    int _usualPort;
    // Optional because it can only be filled in the constructor's body, once a game is running.
    std::optional<AesCrypter> _crypter;
};

// A refused record ends the round, as nothing spoiled is left to play with. An accepted one is
// used in the scene it was opened in: endless play is lost on purpose so that its result is added
// to the spoiled record, and the rest is left to the Monkey.
TEST_F(SpoiledInputTest, SaveFile) {
    ForEachSeed(8, [&](std::uint32_t seed) {
        WriteSpoiledRecord(Main::UserDataFileName, ToJson(SeasonedRecord()), seed);
        const char* scenes[] = {"StandAloneTitle", "MissionList", "EndlessPlay", "SinglePlay"};
        Driver& game = Open({.Scene = scenes[seed % 4], .Seed = seed});
        game.Step(10);
        if (WasRefused(Main::UserDataFileName)) return;
        if (game.Scene() == "EndlessPlay") return LoseEndlessGame();
        Monkey(game, seed).Play(300);
    });
}

TEST_F(SpoiledInputTest, OptionFile) {
    ForEachSeed(6, [&](std::uint32_t seed) {
        WriteSpoiledRecord(Main::GameOptionDataFileName, ToJson(GameOptionData()), seed);
        // Seeds that 3 divides go to the title and open the options there; the others play with
        // the options in force.
        Driver& game = Open({.Scene = seed % 3 ? "SinglePlay" : "StandAloneTitle", .Seed = seed});
        game.Step(10);
        if (WasRefused(Main::GameOptionDataFileName)) return;
        if (game.Scene() == "SinglePlay") {
            Bot(game).Play(300);
        } else {
            game.PressWhenReady("OptionsButton");
        }
        Monkey(game, seed).Play(200);
    });
}

TEST_F(SpoiledInputTest, SoundFile) {
    // Each is played more than once in its round.
    const std::tuple<const char*, const char*, const char*, const char*> sounds[] = {
        {"BGM/Endless", ".ogg", "EndlessPlay", "as Ogg Vorbis"},
        {"SE/Put", ".ogg", "EndlessPlay", "as Ogg Vorbis"},
        {"SE/Button", ".ogg", "StandAloneTitle", "as Ogg Vorbis"},
        {"BGM/Title", ".mp3", "StandAloneTitle", "is not a sound"},
    };
    ForEachSeed(std::size(sounds), [&](std::uint32_t seed) {
        const auto& [sound, kind, scene, refusal] = sounds[seed % std::size(sounds)];
        const TemporaryFolder content;
        const std::filesystem::path file = content.Path() / "Sound/trial" / sound;
        std::filesystem::create_directories(file.parent_path());
        // The ending is appended to the path, and the same plain text goes into the `.ogg` and the
        // `.mp3`, so neither holds what its name promises.
        Files::Write(file.string() + kind, "no Ogg Vorbis in here");
        DriverOptions options{.Scene = scene, .Seed = seed};
        options.Launch.ExtraContent.push_back(content.Path());

        Driver& game = Open(options);
        if (game.Scene() == "EndlessPlay") {
            Hand(game).WaitForStart();
            Bot bot(game);
            bot.Play(600);
            // Two moves mean that the put sound was asked for at least twice, without which the
            // single error expected below would prove little.
            EXPECT_GE(bot.MoveCount(), 2);
        } else {
            for (int round = 0; round < 2; ++round) {
                game.PressWhenReady("OptionsButton");
                game.PressWhenReady("CloseButton");
            }
        }
        // ElementsAre with one matcher demands exactly one error. A sound that is reported again
        // at its second playing fails the round, and so does an unrelated error.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                      fmt::format("Sound/trial/{} {}", sound, refusal))));
    });
}

TEST_F(SpoiledInputTest, StageInPlay) {
    ExpectedErrors = {"The game can't be played"};
    ForEachSeed(9, [&](std::uint32_t seed) {
        const StageKind& kind = Stages[seed % Stages.size()];
        const std::filesystem::path file = Data->Path() / "a.json";
        Files::Write(file, Feed(kind.Text, Mutator(seed).Spoil(kind.Text)));
        // A stage may be refused while the scene opens, but only with a message that begins with
        // the path of the file, so that its author can find it. Any other exception type fails the
        // test.
        try {
            Open({.Scene = kind.Scene, .Seed = seed, .StageFile = file});
        } catch (const Error& refusal) {
            EXPECT_THAT(refusal.what(), testing::StartsWith(file.string()));
            return;
        }
        Game->Step(200);
        Monkey(*Game, seed).Play(400);
    });
}

TEST_F(SpoiledInputTest, StageAndTwinInAnEditor) {
    ExpectedErrors = {"Can't load", "Can't save", "Can't overwrite", "\" is not a",
                      "but must be from"};
    ForEachSeed(6, [&](std::uint32_t seed) {
        const StageKind& kind = Stages[seed % Stages.size()];
        const std::filesystem::path folder = Data->Path() / "Local/Resources/Data" / kind.Folder;
        std::filesystem::create_directories(folder);
        Mutator mutator(seed);
        const std::string twin = ToJson(DebugStageEditorData());
        // One file of the pair is spoiled and the other stays good: the stage for odd seeds, the
        // twin for even ones. Seed 3 spoils the single-play stage, seed 4 the twin of the
        // multi-play stage. Six seeds in a row pair each kind with both cases.
        Files::Write(folder / "a.json",
                     seed % 2 ? Feed(kind.Text, mutator.Spoil(kind.Text)) : kind.Text);
        Files::Write(folder / "a.debug.json", seed % 2 ? twin : Feed(twin, mutator.Spoil(twin)));

        Open({.Scene = kind.Scene + "StageEditor", .Seed = seed});
        LoadInEditor();
        // Saving straight after the load sends what was accepted back out through the editor.
        Game->PressWhenReady("OverwriteButton");
        Monkey(*Game, seed).Play(60);
    });
}

TEST_F(SpoiledInputTest, FileServerReply) {
    ExpectedErrors = {"Can't load"};
    ForEachSeed(5, [&](std::uint32_t seed) {
        const StageKind& kind = Stages[seed % Stages.size()];
        Desktop.Store("./" + kind.Folder + "/a.json", kind.Text);
        Desktop.Store("./" + kind.Folder + "/a.debug.json", ToJson(DebugStageEditorData()));
        // A load takes five replies: the list, and for each file that it exists and its text.
        Desktop.SpoilReply(seed % 5, [this, seed](const std::string& payload) {
            Mutator mutator(seed);
            const std::string frame = DebugTcpFrame::Encode(payload);
            return seed % 2 ? DebugTcpFrame::Encode(Feed(payload, mutator.Spoil(payload)))
                            : Feed(frame, mutator.SpoilBytes(frame));
        });
        Open({.Scene = kind.Scene + "StageEditor", .Seed = seed}).PressWhenReady("ConnectButton");
        LoadInEditor();
    });
}

TEST_F(SpoiledInputTest, DebugFramesReadTheSameHoweverTheyArrive) {
    // Reads a stream in portions of the given size and lists payloads and faults in order. The
    // reader is drained after each portion, since one portion can complete several frames, and
    // Finish reports a frame that the end cuts off.
    const auto read = [](std::string_view stream, std::size_t portion) {
        DebugTcpFrame::Reader reader;
        std::vector<std::string> frames;
        for (std::size_t at = 0; at < stream.size(); at += portion) {
            reader.Append(stream.substr(at, portion));
            while (const auto frame = reader.Next())
                frames.push_back(frame->Payload + frame->Fault);
        }
        if (const auto cutOff = reader.Finish()) frames.push_back(cutOff->Fault);
        return frames;
    };
    ForEachSeed(200, [&](std::uint32_t seed) {
        // Four frames, each a length, a colon and the payload. The third payload, `1:a2:bc3:de`,
        // is 11 characters that look like frames themselves, so a reader that loses its place can
        // find false ones in it.
        const std::string good = R"(14:{"Exist":true}1:a11:1:a2:bc3:de2:{})";
        const std::string stream = Feed(good, Mutator(seed).SpoilBytes(good));
        // Portions run from 1 to 7 bytes. Seed 4 hands over the 38 good bytes in eight portions,
        // the last of 3, whereas 1000 takes them in one. Faults are compared too, so both ways
        // must fail alike.
        EXPECT_EQ(read(stream, 1 + seed % 7), read(stream, 1000)) << seed;
    });
}

TEST_F(SpoiledInputTest, BattleLinkMessage) {
    ExpectedErrors = {"The game can't be played"};
    ForEachSeed(3, [&](std::uint32_t seed) {
        Mutator mutator(seed);
        Dice dice(seed);
        // Gives whether there was a game to take it.
        const auto deliver = [](const std::string& payload) {
            if (!Server::Instance()) return false;
            // A message may be turned down by any standard exception and still counts as taken,
            // because a game was there to judge it.
            try {
                BattleLinkMessage::Deliver(payload, *Server::Instance());
            } catch (const std::exception&) {
                // The link drops it.
            }
            return true;
        };
        // The good message goes first, so that the battle goes on when its copy is dropped.
        const auto send = [&](std::string_view call, std::string_view args) {
            const std::string payload = fmt::format(R"({{"Call":"{}","Args":[{}]}})", call, args);
            const bool isTaken = deliver(payload);
            if (!dice.OneIn(2)) return isTaken;
            const std::string spoiled = mutator.Spoil(payload);
            // The spoiled copy is fed only if a server was there to receive it; otherwise it would
            // count as tried without having reached any code.
            if (deliver(spoiled)) Feed(payload, spoiled);
            return isTaken;
        };
        const auto sendSetUp = [&] {
            send("_RecieveRandomSeed", "[1,2,3,4],[5,6,7,8]");
            // The `{:?}` format quotes and escapes the stage, so its JSON travels as one string
            // argument inside the message's JSON.
            send("_RecieveGameFieldData", fmt::format("{:?}", Stages[1].Text));
            // Here the message stays well formed and only values within the board change, which
            // gets the damage past the parsing of the message.
            const std::string board = mutator.SpoilValues(Stages[1].Text);
            if (send("_RecieveGameFieldData", fmt::format("{:?}", board)))
                Feed(Stages[1].Text, board);
            for (const char* side : {"0", "1"}) send("_SetFinishLoadBattlePlayScene", side);
        };

        Open({.Scene = "BattlePlay", .Seed = seed}).Step();
        sendSetUp();
        Game->Step(5);
        GamePadData record;
        // The hook stands around each frame and has to call `runFrame` itself. Messages go first,
        // so the frame that follows already sees them.
        Game->AroundFrame = [&](const std::function<void()>& runFrame) {
            if (dice.OneIn(4)) {
                // Below 4096 gives any mix of the lowest twelve flags, including buttons that no
                // player would press together. The record lives outside the hook, so an input
                // holds until the next change, about four frames on average.
                record.StateFlag = GamePadData::GamePadFlag(dice.Below(4096));
                record.TileIndex = {dice.Below(10), dice.Below(10)};
                record.TetriminoHolderID = HolderID(dice.Between(1, 4));
            }
            send("_RecieveEnemyGamePadData",
                 fmt::format("[{}]", fmt::join(record.CreateSendData(), ",")));
            // Raised after sending, so that each record carries the frame number after the last
            // one, whether or not the input changed.
            ++record.FixFrame;
            if (dice.OneIn(50)) send("_RecieveGameTime", "1.5");
            // Repeats the whole set-up in the middle of a battle, about once in 200 frames.
            if (dice.OneIn(200)) sendSetUp();
            runFrame();
        };
        Monkey(*Game, seed).Play(500);
    });
}

TEST_F(SpoiledInputTest, TimeReply) {
    ForEachSeed(6, [&](std::uint32_t seed) {
        // The length is taken from the body it is given, so a spoiled body still arrives whole.
        // Only when the framing is spoiled can the header and the body disagree.
        const auto respond = [](const std::string& body) {
            return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(),
                               body);
        };
        const std::string body = seed % 2 ? R"({"st":1728000000.5})"
                                          : R"({"id":"a","it":0.5,"st":1728000000.5,"leap":36})";
        Mutator mutator(seed);
        const bool isFramingSpoiled = seed % 5 == 4;
        const std::string spoiledBody = isFramingSpoiled ? body : mutator.Spoil(body);
        const std::string reply =
            isFramingSpoiled ? mutator.SpoilBytes(respond(body)) : respond(spoiledBody);
        // Compares what was really altered, as a mutation can leave the text meaning the same;
        // such a reply must not count as spoiled.
        const bool isSpoiled = isFramingSpoiled ? Mutator::Changes(respond(body), reply)
                                                : Mutator::Changes(body, spoiledBody);

        // Port 0 lets the system pick a free one. The listener is declared before the thread, so
        // the thread is stopped and joined before the listener goes.
        TcpListener timeServer(0);
        const std::jthread serving([&](std::stop_token stop) {
            for (; !stop.stop_requested();
                 std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
                // Accept is polled: without a client, or with one that sends nothing, `continue`
                // still passes through the sleep in the loop's head before the next try.
                const auto client = timeServer.Accept();
                if (!client || client->Read(4096).empty()) continue;
                client->Send(reply);
                Spoiled += isSpoiled;
            }
        });
        Files::Write(Data->Path() / Main::UserDataFileName, SaveFileOf(ToJson(SeasonedRecord())));
        DriverOptions options{.Scene = "StandAloneTitle", .Seed = seed};
        options.Launch.SettingOverrides["HTTP_URL"] =
            fmt::format("http://127.0.0.1:{}/", timeServer.Port());
        Open(options);
        const Log::Capture round;
        // The reply comes from a thread in real time while the game steps through frames, so the
        // limit is very high. A failed assertion leaves only this round's lambda.
        ASSERT_TRUE(
            Game->StepUntil([&] { return round.Contains("UpdateTime -finish-"); }, 10'000'000));

        // The start is offered once the lives that are due have come back with the reply.
        Game->PressWhenReady("StartButton");
        Game->Step(10);
        // The record was saved with 3 lives, and a spoiled time may shift that by one at most.
        EXPECT_THAT(Main::Instance()->UserData->Life,
                    testing::AllOf(testing::Ge(2), testing::Le(4)));
        EXPECT_NO_THROW(Main::Instance()->LoadUserData()) << "what was saved of it loads again";
    });
}

}  // namespace
}  // namespace Kovra
