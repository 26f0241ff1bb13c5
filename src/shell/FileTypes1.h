#pragma once

#include "platform/FileTypes.h"

// The three file types that dialogs and drop targets name.
namespace FileTypes1 {

inline platform::FileType pAll;
inline platform::FileType pText;
inline platform::FileType pTxt;

// Defines the three types; part of the start-up, before the first window.
void initialise();

} // namespace FileTypes1
