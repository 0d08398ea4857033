/*
 * Defines three TForm1 members, each with an empty body that does nothing.
 */
#include "app/tform1.h"

void TForm1::MinusculesenMajuscules1Click() {}

void TForm1::Majusculesenminuscules1Click() {}

void TForm1::Rot13Whole() {}
