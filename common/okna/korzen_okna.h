#pragma once
// The data root rules as a window applies them, with their messages.
#include "common/korzen.h"

class Sesja;

// Quiet rule: the session's network root (a file error of the setting is shown, once per run however
// many windows ask; the local root is used then).
QString korzenCichy(Sesja &sesja);
// Checked rule: in network mode an unreachable server asks whether to switch to local mode; either
// answer ends the program (false: the caller ends at once; the dialogs have been shown).
bool korzenSprawdzony(Sesja &sesja, QString &korzen);

// The same rules for a caller without a session: the current directory is the local root.
QString korzenCichy();
bool korzenSprawdzony(QString &korzen);
