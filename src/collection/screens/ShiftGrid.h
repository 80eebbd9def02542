#pragma once

#include "platform/ui/BoundGrid.h"

#include <QPushButton>
#include <QString>

namespace kovrel::collection {

// The shift grid the pouring entry screens share: the working copy of the shift's pourings, newest first,
// with its sort buttons, search and cell size.

// The sixteen columns the grid shows by default, and every column of the working copy.
extern const QString kShiftGridColumns;
extern const QString kShiftAllColumns;

// The grid over every pouring of the working copy, newest first.
void bindShiftGrid(BoundGrid* grid, Database& db);
// Captions, widths, formats and hidden columns; CLR and SNF stay hidden while SNF is skipped.
void formatShiftGrid(BoundGrid* grid, bool skipSnf);
// First click sorts ascending (an up arrow on the button), the next descending, and so on. The column
// comes from the screen's own table of buttons, never from input.
void sortShiftGrid(BoundGrid* grid, Database& db, QPushButton* button, const QString& column);

// Which box a search follows.
enum class SearchBox { MemberNo, MemberName, Animal, Liters, Fat, Rate };
// Narrows the grid to the pourings that match the box's text.
void searchShiftGrid(BoundGrid* grid, Database& db, SearchBox box, const QString& text);

// The cell size the size list names; other texts leave it as it is.
void sizeShiftGrid(BoundGrid* grid, const QString& size);

// The collection number of the picked row, empty when the row holds none.
QString pickedCollectionNo(const BoundGrid* grid);

} // namespace kovrel::collection
