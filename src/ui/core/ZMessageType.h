#pragma once

/// The type a message box is shown with, by the numbers the editor's
/// messages have always carried: the type chooses the icon. The plain type
/// 0 shows the exclamation icon, as 48 does.
enum ZMessageType : int {
    kMessageOk = 0,
    kMessageStop = 16,
    kMessageExclamation = 48,
    kMessageInfo = 64,
};
