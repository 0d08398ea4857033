#pragma once
// The program's memory holds passwords and deciphered texts: a crash must
// not write it to a core file, and no other program of the user may read
// it while it runs. Set once, first thing at start.
//
// Makes the process not dumpable and its core file limit zero, the hard
// limit too, so nothing started later raises it. False when the system
// refused either; the program runs all the same.
bool keepMemoryPrivate();
