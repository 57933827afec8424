// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What ends the program from outside, turned into the close a player makes:
// SIGTERM and SIGHUP (a logout, a shutdown, a closed terminal) and the
// session manager's request to save quit the message loop, so that main()
// saves as after "Выход". A lost connection to the window system ends the
// program inside Qt through exit(); SaveAtExit covers that way out.
#include <functional>

namespace zt::ui {

// Once, after the QApplication exists. A signal that comes before the
// message loop runs quits it as soon as it starts.
void QuitOnSessionEnd();

// True once the session's end was asked for. A signal that comes while a
// box is open at start ends that box's loop; the program then must not
// start its own, and tells what failed on stderr, not in boxes no one sees.
bool SessionEnding();

// While it lives, an exit() from anywhere runs `save` first; main() lets it go
// before its own save, so nothing is saved twice.
class SaveAtExit {
public:
    explicit SaveAtExit(std::function<void()> save);
    ~SaveAtExit();
    SaveAtExit(const SaveAtExit&) = delete;
    SaveAtExit& operator=(const SaveAtExit&) = delete;
};

}  // namespace zt::ui
