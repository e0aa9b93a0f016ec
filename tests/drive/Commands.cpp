/*
 * Turns one line of text into one action on the driver and one line of JSON. RunCommand wraps the
 * line in Arguments, Dispatch reads the first word and runs the matching entry, and that entry
 * reads its own arguments and may add fields to the shared answer. The Describe overloads build
 * the nested game state from the board inwards. Failures are thrown as exceptions wherever they
 * occur and become an answer with ok set to false in one place.
 */
#include "drive/Commands.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "drive/GameView.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "support/Bot.h"

namespace Kovra {

namespace {

using Answer = nlohmann::ordered_json;

/// What follows a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : _words(line) {}

    template <class T>
    T Next(std::string_view what) {
        T value{};
        // Extraction skips blanks and fails both on a missing word and on one of the wrong kind,
        // so "step" and "step x" give the same error.
        if (!(_words >> value)) throw Error("Expected {}", what);
        return value;
    }

    // Braces guarantee evaluation from left to right, so X is read before Y. As ordinary function
    // arguments the two reads could come in either order.
    Vector2 Position() { return {Next<float>("X Y"), Next<float>("X Y")}; }

    /// The rest of the line, less the blank that begins it.
    std::string Rest() {
        std::string rest;
        // ignore() drops one character, the blank after the previous word; names with blanks
        // inside come through whole. With nothing left to read, the result stays empty, which
        // RunBot relies on.
        std::getline(_words.ignore(), rest);
        return rest;
    }

private:
    std::istringstream _words;
};

void ListControls(Driver& driver, Answer& answer) {
    // The array is created first, so a screen without controls answers with an empty list and not
    // with a missing key.
    answer["controls"] = Answer::array();
    for (const Control& control : driver.Controls()) {
        answer["controls"].push_back({{"name", control.Name},
                                      {"kind", control.Kind},
                                      {"x", std::lround(control.Position.x)},
                                      {"y", std::lround(control.Position.y)},
                                      {"text", control.Text}});
    }
}

Answer Describe(const std::optional<GameView::Piece>& piece) {
    if (!piece) return nullptr;
    Answer cells = Answer::array();
    for (const Point2D cell : piece->Shape.PiecesRef()) cells.push_back({cell.X, cell.Y});
    // The JSON library makes an object of a list whose entries are all pairs starting with a
    // string. The cells above are pairs of numbers and so become arrays.
    return {{"type", piece->Shape.Type()}, {"cells", cells}};
}

Answer Describe(const GameView::Side& side) {
    Answer holders = Answer::array();
    for (const GameView::Holder& holder : side.Holders) {
        holders.push_back({{"id", holder.ID},
                           {"x", std::lround(holder.Position.x)},
                           {"y", std::lround(holder.Position.y)},
                           {"ready", holder.IsReady},
                           {"piece", Describe(holder.Piece)}});
    }
    return {{"score", side.Score},         {"combo", side.Combo},         {"seeds", side.Seeds},
            {"held", Describe(side.Held)}, {"touching", side.IsTouching}, {"holders", holders}};
}

Answer Describe(const std::optional<GameView>& game) {
    // Without a game the field is still present, as null.
    if (!game) return nullptr;
    Answer enemies = Answer::array();
    for (const auto& enemy : game->Enemies)
        enemies.push_back({{"cell", enemy.Cell}, {"hp", enemy.HP}});
    Answer sides = Answer::array();
    for (const auto& side : game->Sides) sides.push_back(Describe(side));
    // Rounds to three decimals in double, so that 0.1f is written as 0.1 and not with the float's
    // stray digits.
    const auto tidy = [](float value) { return std::round(value * 1000.0) / 1000; };
    return {{"started", game->IsStarted}, {"finished", game->IsFinished},
            {"clear", game->IsClear},     {"paused", game->IsPaused},
            {"time", tidy(game->Time)},   {"width", game->Width},
            {"height", game->Height},     {"origin", {tidy(game->Origin.x), tidy(game->Origin.y)}},
            {"pitch", tidy(game->Pitch)}, {"cells", game->Cells},
            {"enemies", enemies},         {"sides", sides}};
}

void RunBot(Driver& driver, Arguments& arguments, Answer& answer) {
    const int frames = arguments.Next<int>("a number of frames");
    const std::string pace = arguments.Rest();
    // The pace is optional: "bot 600" plays as an expert and "bot 600 newcomer" as a newcomer.
    // Another word is refused before the bot has made a move.
    if (!pace.empty() && pace != "newcomer") throw Error("Unknown pace \"{}\"", pace);
    Bot bot(driver, pace.empty() ? BotPace::Expert() : BotPace::Newcomer());
    // Play must run before the moves are counted.
    answer["finished"] = bot.Play(frames);
    answer["moves"] = bot.MoveCount();
}

void ReportState(Driver& driver, Answer& answer) {
    answer["scene"] = driver.Scene();
    answer["busy"] = driver.IsBusy();
    answer["errors"] = driver.ErrorCount();
    answer["life"] = Main::Instance()->UserData->Life;
    answer["game"] = Describe(GameView::Read());
}

void Dispatch(Driver& driver, Arguments& arguments, Answer& answer) {
    // The table is rebuilt on each call because its entries capture this call's driver, arguments
    // and answer. No arguments are read until an entry runs, so the command's name, taken below,
    // is the first word off the line. "quit" does nothing here and is answered like any other
    // success.
    const std::map<std::string, std::function<void()>> commands = {
        {"step", [&] { driver.Step(arguments.Next<int>("a number of frames")); }},
        {"down", [&] { driver.Down(arguments.Position()); }},
        {"move", [&] { driver.Move(arguments.Position()); }},
        {"up", [&] { driver.Up(); }},
        {"tap", [&] { driver.Tap(arguments.Position()); }},
        {"controls", [&] { ListControls(driver, answer); }},
        {"press", [&] { driver.Press(arguments.Rest()); }},
        {"await", [&] { driver.PressWhenReady(arguments.Rest()); }},
        {"scene", [&] { driver.WaitForScene(arguments.Rest()); }},
        {"type", [&] { driver.Type(arguments.Rest()); }},
        {"background", [&] { driver.SetInBackground(true); }},
        {"foreground", [&] { driver.SetInBackground(false); }},
        {"shot", [&] { driver.Shot(arguments.Rest()); }},
        {"state", [&] { ReportState(driver, answer); }},
        {"bot", [&] { RunBot(driver, arguments, answer); }},
        {"quit", [] {}},
    };
    const auto name = arguments.Next<std::string>("a command");
    // find leaves the table alone, whereas operator[] would add an empty function for an unknown
    // name.
    const auto command = commands.find(name);
    if (command == commands.end()) throw Error("Unknown command \"{}\"", name);
    command->second();
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
    Answer answer = {{"ok", true}};
    try {
        Arguments arguments(line);
        Dispatch(driver, arguments, answer);
    } catch (const std::exception& error) {
        // The answer is replaced whole, so fields filled in before the failure do not appear
        // beside the error.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Invalid UTF-8, say in a control's text, is
    // replaced; by default dump would throw, and here that would be outside the try block.
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

}  // namespace Kovra
