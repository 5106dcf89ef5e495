#pragma once

// Inputs without a default value or a symmetry, in which no mix-up can hide.

#include "support/driver.h"
#include "support/textbook.h"

namespace lumeno::test::lopsided {

inline constexpr Vec3 generatorAxis{0.48, -0.6, 0.64};
inline constexpr LinearArray array{5, 0.7, toRadians(-50), {-0.36, 0.48, -0.8}};
inline const Pattern factor = factorOf(array);
inline const Pattern generator = dipoleAlong(generatorAxis, 1.7);
inline const Pattern total = product(factor, generator);

/// Types that array in, and presses "Show Graphics".
inline void showArray(Driver& ui)
{
    ui.menu("array");
    ui.enter("Form7.Text1", "1.7");
    ui.click("Form7.Option4");
    ui.enter("Form7.Text2", "0.48");
    ui.enter("Form7.Text3", "-0.6");
    ui.enter("Form7.Text9", "0.7");
    ui.enter("Form7.Text10", "5");
    ui.enter("Form7.Text11", "-50");
    ui.click("Form7.Option5");
    ui.enter("Form7.Text8", "-0.36");
    ui.enter("Form7.Text7", "0.48");
    ui.click("Form7.Check3");
    ui.click("Form7.Command1");
}

inline const Pattern structure = fieldOf({{0.05, 1, 0, {0.1, -0.2, 0.05}, {0.6, 0, 0.8}},
                                          {0.03, 2, 70, {-0.15, 0.1, 0.2}, {0, -0.28, 0.96}},
                                          {0.04, 0.7, -130, {0, 0.3, -0.1}, {0.8, 0.6, 0}}},
                                         300.0 / 434);

/// Reads that structure from the folder "in", and evaluates it at its frequency.
inline void showStructure(Driver& ui)
{
    ui.menu("shortdip");
    ui.click("Form19.Command6");
    ui.type("Form19.Text1", "433.92");
    ui.clickAndChoose("Form19.Command1",
                      ui.write("in/structure.txt", "3\n"
                                                   "1 .05 1 0 .1 -.2 .05 .6 0 .8\n"
                                                   "2 .03 2 70 -.15 .1 .2 0 -.28 .96\n"
                                                   "3 .04 .7 -130 0 .3 -.1 .8 .6 0\n"));
    ui.click("Form19.Command2");
}

} // namespace lumeno::test::lopsided
