#pragma once

class ZORBody;

// Whether each cell of that dimension in `after` takes the place of the one with its number in
// `before`, so that links may go on by number. A lone cell always does. Several must keep their
// kinds of curve or surface, and none may have taken another's place within the body.
bool CellsSucceedInOrder(const ZORBody& before, const ZORBody& after, int dimension);
