#pragma once

// Checks that what a window shows or writes is a given pattern. Which direction lies where is
// stated here anew, as the help describes it, and not taken from the program.

#include "support/driver.h"

namespace lumeno::test {

struct ShownGraphs {
    PerPlane<const char*> names{"Graph1", "Graph2", "Graph3"};
    double tolerance = 1e-6; ///< of full scale
};

/// Every point of a window's three graphs.
void expectGraphs(Driver& ui, const QString& form, const Pattern& pattern,
                  const ShownGraphs& graphs = {});

} // namespace lumeno::test
