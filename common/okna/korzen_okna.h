#pragma once
// The data root rules as a window applies them at its creation, with their messages.
#include "common/korzen.h"

// Quiet rule: the network setting without the server check (a file error is shown, once per run however
// many windows read the setting; the current directory is used then).
QString korzenCichy();
// Checked rule: in network mode an unreachable server asks whether to switch to local mode; either
// answer ends the program (false: the caller ends at once; the dialogs have been shown).
bool korzenSprawdzony(QString &korzen);
