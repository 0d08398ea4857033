/*
 * Defines six TForm1 members, each with an empty body that does nothing.
 */
#include "app/tform1.h"

void TForm1::createSearchDialogs() {}

void TForm1::Find() {}

void TForm1::Replace() {}

void TForm1::FindNext1Click() {}

void TForm1::Chercher1Click() {}

void TForm1::ChercheretRemplacer1Click() {}
