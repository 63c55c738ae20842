#pragma once

// What a screen reader finds in the game screen's painted widgets: each
// answer strip is a push button named "2, Children" that its default action
// presses; the announcement box go1 is an alert whose name and description
// are the announcement's words; the standings box is a list titled with its
// title, with a line for the column heads and one per player. The words come
// from what the engines had drawn, never from hidden duplicate widgets.
namespace PaintedAccessible {

// Installs the interface factory once; every painted widget calls it.
void install();

}  // namespace PaintedAccessible
