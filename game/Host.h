#pragma once
// What the game asks of the main window: menu states, the deal's message box
// and the best-players check. Tests use a recording fake.
#include "game/Types.h"

namespace zt::game {

class GameHost {
public:
    virtual ~GameHost() = default;
    // Check the size item of mode; enable "Лучшие из лучших..." for presets only.
    virtual void SizeModeSelected(TSizeMode mode) = 0;
    // Deal done: "Начать" off, "Остановить" on, size items and "Картинки..." off.
    virtual void GameStarted() = 0;
    // "Извините, игры не будет !" / "Нет такого количества картинок !"
    virtual void ShowNotEnoughPictures() = 0;
    // End of the win fade, GameMode already gmGameOver: rank the result.
    virtual void AddBestResult(TSizeMode mode, int moves) = 0;
    // Right after AddBestResult: "Начать" on, "Остановить" off.
    virtual void WinFadeEnded() = 0;
    // Every game-over frame: size items and "Картинки..." on.
    virtual void GameOverFrame() = 0;
};

}  // namespace zt::game
