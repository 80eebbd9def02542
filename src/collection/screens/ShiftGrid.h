#pragma once

#include "collection/PouringStore.h"
#include "collection/ShiftTotals.h"
#include "platform/ui/BoundGrid.h"

#include <QPushButton>
#include <QString>

namespace kovrel::collection {

// The shift grid the pouring entry screens share: the working copy of the shift's pourings, newest first,
// with its sort buttons, search and cell size.

// The sixteen columns the grid shows by default, and every column of the working copy.
extern const QString kShiftGridColumns;
extern const QString kShiftAllColumns;
// The captions of a sort button that sorted ascending and descending.
extern const QString kSortUp;
extern const QString kSortDown;

// The grid over every pouring of the working copy, newest first.
void bindShiftGrid(BoundGrid* grid, Database& db);
// Captions, widths, formats and hidden columns; CLR and SNF stay hidden while SNF is skipped.
void formatShiftGrid(BoundGrid* grid, bool skipSnf);
// First click sorts ascending (an up arrow on the button), the next descending, and so on. The column
// comes from the screen's own table of buttons, never from input.
void sortShiftGrid(BoundGrid* grid, Database& db, QPushButton* button, const QString& column);
// The same over the columns given, for a grid that shows every column of the working copy.
void sortShiftGrid(BoundGrid* grid, Database& db, QPushButton* button, const QString& column, const QString& columns);

// Which box a search follows.
enum class SearchBox { MemberNo, MemberName, Animal, Liters, Fat, Rate };
// Narrows the grid to the pourings that match the box's text.
void searchShiftGrid(BoundGrid* grid, Database& db, SearchBox box, const QString& text);
// The same over the columns given, whatever the box.
void searchShiftGrid(BoundGrid* grid, Database& db, SearchBox box, const QString& text, const QString& columns);

// The cell size the size list names; other texts leave it as it is.
void sizeShiftGrid(BoundGrid* grid, const QString& size);

// The collection number of the picked row, empty when the row holds none.
QString pickedCollectionNo(const BoundGrid* grid);

// What a pouring screen knows of its grid and totals between saves, so a save adds its own row instead of
// reading the shift again.
struct ShiftView {
    bool listsShift = false; // no search narrows the grid
    bool inStep = false;     // the grid holds every row of the working copy
    bool sumsRead = false;   // sums hold the company's rows of the working copy
    ShiftSums sums;
};
// Adds the saved pouring's row of the working copy to the grid, and to the sums once they are read, where a
// reload would show it. False, and nothing done, when the grid is out of step and the shift must be read again.
bool appendSavedPouring(BoundGrid* grid, Database& db, int companyId, const Pouring& saved, ShiftView& view);
// The sums, read from the working copy when they are not held.
const ShiftSums& heldSums(Database& db, int companyId, ShiftView& view);

} // namespace kovrel::collection
