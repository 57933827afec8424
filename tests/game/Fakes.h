// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test doubles for the game: a driven clock, a scripted random source, a
// recording window and a recording drawing surface; a board fixture with no
// surface, and a frame fixture that draws it.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/Board.h"
#include "game/FrameLoop.h"
#include "tests/pictures/FakeGraphic.h"

namespace zt::game::testing {

inline void FillPictures(pictures::TPictureCollection& list, int count, int w = 64, int h = 64) {
    list.Clear();
    for (int i = 0; i < count; ++i) {
        auto& item = list.Add();
        item.SetName("pic" + std::to_string(i));
        item.Picture = std::make_unique<zt::testing::FakeGraphic>(w, h);
    }
}

inline void FillBuiltIns(pictures::TPictureCollection& list) {
    list.Clear();
    for (const char* name : {"Game logo", "Game over"}) {
        auto& item = list.Add();
        item.SetName(name);
        item.Picture = std::make_unique<zt::testing::FakeGraphic>(640, 480);
    }
}

struct Clock {
    std::uint32_t tick = 1000;
};

// Answers from a script first, then from a fixed-seed generator.
struct ScriptedRandom {
    std::deque<int> script;
    std::vector<int> asked;  // every n asked for
    std::mt19937 fallback{12345};
    int operator()(int n) {
        asked.push_back(n);
        if (!script.empty()) {
            const int r = script.front();
            script.pop_front();
            return r;
        }
        return std::uniform_int_distribution<int>(0, n - 1)(fallback);
    }
};

// Records what the window hears of the game: the deals and refused deals
// among the changes it takes, and the frame loop's events, with the state
// the window would read then.
struct RecordingHost {
    int gameStarted = 0;
    int notEnoughPictures = 0;
    struct Best {
        TSizeMode mode;
        int moves;
        TGameMode modeOfGame;
    };
    std::vector<Best> bestResults;
    // SizeMode as the window finds it at each event (it redraws its menu then).
    std::vector<TSizeMode> sizeModes;
    // Runs after recording, inside the game's operation.
    std::function<void(const GameEvent&)> also;
    const Board* board = nullptr;

    void operator()(const GameEvent& event) {
        if (board) sizeModes.push_back(board->SizeMode());
        switch (event.Kind) {
            case GameEventKind::Won:
                bestResults.push_back({event.SizeMode, event.Moves, board ? board->GameMode() : gmTitle});
                break;
        }
        if (also) also(event);
    }
    void Take(const Changes& changes) {
        for (const Change& change : changes) {
            if (change.Kind != ChangeKind::Dealt && change.Kind != ChangeKind::DealRefused) continue;
            if (board) sizeModes.push_back(board->SizeMode());
            ++(change.Kind == ChangeKind::Dealt ? gameStarted : notEnoughPictures);
        }
    }
};

struct Call {
    enum Kind { Present, Fill, FillRect, Draw, StretchDraw, DrawAlpha, Text, ReleaseCanvas };
    explicit Call(Kind k) : kind(k) {}
    Kind kind;
    Rect rect{};
    const pictures::TPictureCollectionItem* item = nullptr;
    int alpha = 0;
    std::uint32_t pixel = 0;
    TColor color = 0;  // text colour
    std::string text;
    bool styled = false;  // text: brush clear, 12 points, bold
};

class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(std::vector<Call>& calls) : calls_(calls) {}
    void SetBrushClear() override { brushClear = true; }
    void SetFontSize(int points) override { fontSize = points; }
    void AddFontBold() override { bold = true; }
    void SetFontColor(TColor c) override { color = c; }
    void TextOut(int x, int y, std::string_view utf8) override {
        Call call{Call::Text};
        call.rect = {x, y, x, y};
        call.color = color;
        call.text = std::string(utf8);
        call.styled = brushClear && bold && fontSize == 12;
        calls_.push_back(call);
    }
    bool brushClear = false, bold = false;
    int fontSize = 0;
    TColor color = 0;

private:
    std::vector<Call>& calls_;
};

class RecordingSurface : public Surface {
public:
    SurfaceState state = SurfaceState::Ready;
    std::vector<Call> calls;
    bool canvasHeld = false;

    int Width() const override { return 640; }
    int Height() const override { return 480; }
    SurfaceState CheckReady() override { return state; }
    void Present() override { calls.push_back(Call(Call::Present)); }
    std::uint32_t ColorMatch(TColor c) override { return 0xFF000000u | static_cast<std::uint32_t>(c); }
    void Fill(std::uint32_t pixel) override {
        Call c{Call::Fill};
        c.pixel = pixel;
        calls.push_back(c);
    }
    void FillRect(const Rect& rect, std::uint32_t pixel) override {
        Call c{Call::FillRect};
        c.rect = rect;
        c.pixel = pixel;
        calls.push_back(c);
    }
    Canvas& GetCanvas() override {
        if (!canvasHeld) canvas_ = std::make_unique<RecordingCanvas>(calls);
        canvasHeld = true;
        return *canvas_;
    }
    void ReleaseCanvas() override {
        canvasHeld = false;
        calls.push_back(Call(Call::ReleaseCanvas));
    }
    void Draw(int x, int y, const TPictureCollectionItem& item, int pattern) override {
        Call c{Call::Draw};
        c.rect = {x, y, x, y};
        c.item = &item;
        c.alpha = pattern;
        calls.push_back(c);
    }
    void StretchDraw(const Rect& dest, const TPictureCollectionItem& item, int pattern) override {
        Call c{Call::StretchDraw};
        c.rect = dest;
        c.item = &item;
        c.pixel = static_cast<std::uint32_t>(pattern);
        calls.push_back(c);
    }
    void DrawAlpha(const Rect& dest, const TPictureCollectionItem& item, int pattern, int alpha) override {
        Call c{Call::DrawAlpha};
        c.rect = dest;
        c.item = &item;
        c.alpha = alpha;
        c.pixel = static_cast<std::uint32_t>(pattern);
        calls.push_back(c);
    }

    // Calls of the last frame before and after its present, release calls left out.
    std::vector<Call> Pass(int pass) const {
        std::vector<Call> out;
        int current = 0;
        for (const Call& c : calls) {
            if (c.kind == Call::Present) {
                ++current;
                continue;
            }
            if (c.kind == Call::ReleaseCanvas) continue;
            if (current == pass) out.push_back(c);
        }
        return out;
    }

private:
    std::unique_ptr<RecordingCanvas> canvas_;
};

// A board over a driven clock, a scripted random source and recorded events.
struct BoardFixture {
    Clock clock;
    ScriptedRandom random;
    RecordingHost host;
    int pictureCount;
    Board board{[this](int n) { return random(n); }};

    explicit BoardFixture(int pictures = 101) : pictureCount(pictures) {
        host.board = &board;
        board.PrepareBoard(clock.tick);
    }
    virtual ~BoardFixture() = default;
    BoardFixture(const BoardFixture&) = delete;
    BoardFixture& operator=(const BoardFixture&) = delete;

    // The pictures a deal finds in the tile list.
    virtual int Pictures() const { return pictureCount; }

    // The changes not yet taken, as the window takes them.
    virtual Changes TakeChanges() { return board.TakeChanges(); }
    // The host, once it has heard the changes so far.
    RecordingHost& Host() {
        host.Take(TakeChanges());
        return host;
    }

    void Deal(int w, int h) {
        board.SetBoardSize(w, h);
        board.NewGame(Pictures(), clock.tick);
    }

    // Deals and lets the fade into the board run out.
    void StartPlaying(int w, int h) {
        Deal(w, h);
        if (board.GameMode() != gmTitleToBoard && board.GameMode() != gmGameOverToBoard) return;
        Wait(4096);
        EndFadeNow();
    }
    // What the frame that finds the fade run out does to the board.
    virtual void EndFadeNow() { board.EndFade(); }

    // A mouse press on the cell (col, row).
    void Click(int col, int row) { board.MouseDown(Cell{col, row}, Pictures(), clock.tick); }
    // A mouse press at a point of the surface, found as the window finds it.
    void ClickAt(int x, int y) { board.MouseDown(board.Layout().CellAt(x, y), Pictures(), clock.tick); }

    // What a play frame's first pass does to the board: every turning tile
    // advanced to now, in board order.
    void AdvanceTurns() {
        if (board.GameMode() != gmPlaying) return;
        for (int row = 1; row <= board.Rows(); ++row)
            for (int col = 1; col <= board.Columns(); ++col) board.AdvanceTurn(col, row, clock.tick);
    }

    void Wait(std::uint32_t ms) { clock.tick += ms; }

    // One frame's worth of progress: here the turns; the frame fixture draws.
    virtual void Step() { AdvanceTurns(); }

    // Deal, the fade run out, then one step at rest.
    virtual void EnterPlay(int w, int h, const std::string& layout) {
        ScriptLayout(layout);
        Deal(w, h);
        Wait(4096);
        EndFadeNow();
        Wait(33);
        Step();
    }

    // Plays a 2 x 2 game in four moves, step by step, up to the step that
    // finds the last pair: the win fade starts then.
    void WinTwoByTwo() {
        EnterPlay(2, 2, "1 2/2 1");
        Click(1, 1);
        Click(2, 2);
        for (int i = 0; i < 20; ++i) {
            Wait(33);
            Step();
        }
        Click(2, 1);
        Click(1, 2);
        for (int i = 0; i < 20 && board.GameMode() == gmPlaying; ++i) {
            Wait(33);
            Step();
        }
    }

    // A won game's fade run out: the game-over screen, not yet drawn.
    void ReachGameOver() {
        WinTwoByTwo();
        Wait(4096);
        EndFadeNow();
    }

    // Scripts the random source so that the deal lays out the given faces,
    // rows split by '/', faces by spaces: "1 2/2 1". Returns the script.
    std::deque<int> ScriptLayout(const std::string& layout) {
        std::map<int, std::vector<std::pair<int, int>>> cells;
        std::vector<int> order;
        std::istringstream rows(layout);
        std::string rowText;
        for (int row = 1; std::getline(rows, rowText, '/'); ++row) {
            std::istringstream faces(rowText);
            int face = 0;
            for (int col = 1; faces >> face; ++col) {
                if (cells[face].empty()) order.push_back(face);
                cells[face].push_back({col, row});
            }
        }
        std::deque<int> script;
        for (int face : order) {
            script.push_back(face - 1);
            for (auto [col, row] : cells[face]) {
                script.push_back(col - 1);
                script.push_back(row - 1);
            }
        }
        random.script = script;
        return script;
    }

    void PlayLayout(int w, int h, const std::string& layout) {
        ScriptLayout(layout);
        StartPlaying(w, h);
    }

    std::string Faces() const {
        std::string out;
        for (int row = 1; row <= board.BoardHeight(); ++row) {
            if (row > 1) out += '/';
            for (int col = 1; col <= board.BoardWidth(); ++col) {
                if (col > 1) out += ' ';
                out += std::to_string(board.Tile(col, row).PictureIndex);
            }
        }
        return out;
    }

    // C closed, M matched, O open, o opening, c closing.
    std::string States() const {
        std::string out;
        for (int row = 1; row <= board.BoardHeight(); ++row) {
            if (row > 1) out += '/';
            for (int col = 1; col <= board.BoardWidth(); ++col) {
                switch (board.Tile(col, row).State) {
                    case tsClosed: out += 'C'; break;
                    case tsMatched: out += 'M'; break;
                    case tsOpen: out += 'O'; break;
                    case tsOpening: out += 'o'; break;
                    case tsClosing: out += 'c'; break;
                    default: out += '?'; break;
                }
            }
        }
        return out;
    }
};

// The board drawn onto a recording surface by the frame loop, one frame at
// a time.
struct FrameFixture : BoardFixture {
    RecordingSurface surface;
    pictures::TPictureCollection tiles;
    pictures::TPictureCollection builtIns;
    FrameLoop frames{board, tiles, builtIns, [this](const GameEvent& e) { host(e); }};

    explicit FrameFixture(int pictures = 101) : BoardFixture(pictures) {
        FillPictures(tiles, pictures);
        FillBuiltIns(builtIns);
    }

    int Pictures() const override { return tiles.Count(); }
    Changes TakeChanges() override { return frames.TakeChanges(); }
    void EndFadeNow() override { RunFrame(); }

    // One frame now; in play its first pass advances the turning tiles in
    // board order.
    void RunFrame() {
        surface.calls.clear();
        frames.Frame(surface, clock.tick);
    }

    // Title frame, deal, the fade's last frame, then one frame at rest.
    void EnterPlay(int w, int h, const std::string& layout) override {
        RunFrame();
        BoardFixture::EnterPlay(w, h, layout);
    }
    void Step() override { RunFrame(); }

    // The calls of pass 0 (before the present) or 1 of the last frame, as text.
    std::vector<std::string> Drawn(int pass) const {
        const std::uint32_t back = 0xFF000000u | static_cast<std::uint32_t>(BackColor);
        auto rect = [](const Rect& r) {
            return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
                   std::to_string(r.Bottom);
        };
        std::vector<std::string> out;
        for (const Call& c : surface.Pass(pass)) {
            std::string name = c.item ? c.item->Name() : "";
            std::string pattern = c.pixel != 0 ? " pattern " + std::to_string(c.pixel) : "";
            switch (c.kind) {
                case Call::Fill: out.push_back(c.pixel == back ? "Fill" : "Fill other"); break;
                case Call::FillRect:
                    out.push_back("FillRect " + rect(c.rect) + (c.pixel == back ? "" : " other"));
                    break;
                case Call::Draw:
                    out.push_back("Draw " + name + " " + std::to_string(c.rect.Left) + "," +
                                  std::to_string(c.rect.Top) + (c.alpha != 0 ? " pattern" : ""));
                    break;
                case Call::StretchDraw: out.push_back("Stretch " + name + " " + rect(c.rect) + pattern); break;
                case Call::DrawAlpha:
                    out.push_back("Alpha " + name + " " + rect(c.rect) + " @" + std::to_string(c.alpha) + pattern);
                    break;
                case Call::Text: {
                    const std::string color = c.color == pictures::clBlack   ? "black"
                                              : c.color == pictures::clWhite ? "white"
                                                                             : "other";
                    out.push_back("Text " + std::to_string(c.rect.Left) + "," + std::to_string(c.rect.Top) + " " +
                                  color + " " + c.text + (c.styled ? "" : " unstyled"));
                    break;
                }
                default: break;
            }
        }
        return out;
    }
};

}  // namespace zt::game::testing
