#pragma once

class ZORDocumentObject;

// Puts the object's rep into that of its display father, when that one has a rep.
void ShowInDisplayFather(ZORDocumentObject& object);
