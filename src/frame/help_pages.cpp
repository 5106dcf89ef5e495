/*
 * Holds the wording and layout of the help windows as plain data, which HelpWindow turns into
 * labels and pictures. Each page function fills one HelpPage, and MainWindow registers a window
 * for it under the page's FormCode. A line gives its label number, left, top and text; the title
 * takes a number from the same series, so the lines leave that number out. The close picture and
 * both icons share closePlace, and their box names differ within a page. The texts are string
 * literals, so the pointers stay valid for the whole run.
 */
#include "frame/help_window.h"

namespace lumeno {
namespace {

using enum ChildWindow::Border;

// The tops follow the length of the texts: an item of two lines takes 840 twips, as from 480 to
// 1320, and one of three takes 1080, as from 1320 to 2400. A line added to an item therefore moves
// the later ones down by 240.
HelpPage dipolePage()
{
    return {
        .code = FormCode::DipoleHelp,
        .name = "Form3",
        .caption = "One Dipole",
        .border = Fixed,
        .size = {5000, 6000},
        .title = {7, 240, 120, "   Radiation Patterns : One Dipole"},
        .lines = {{1, 240, 480,
                   "1.Change the ratio Length/wavelength\n"
                   "   with the scroll bar or type in the text box"},
                  {2, 240, 1320,
                   "2.Click on the options buttons over the grid to see\n"
                   "   the evaluation of normalised Radiation Pattern\n"
                   "   per 1 degree"},
                  {3, 240, 2400,
                   "3.Click on the MaxZero-D push button to\n"
                   "   see Main Max-Zero-D of Radiation Pattern"},
                  {4, 240, 3240,
                   "4.Right-Click on a graph to save (.bmp)\n"
                   "   or Click on Menu:File->Save As"},
                  {5, 240, 4080,
                   "5.Left Click on a graph to see a zoom version (7\n"
                   "   steps) with zero lines and Right Click to go back"},
                  {6, 240, 4920,
                   "6.Click on Help push button to see this\n"
                   "   message"}},
        .closePicture = "Picture3",
        .closePlace = {4320, 5040},
        .icons = {{{"Picture1", "firecracker_lit"}, {"Picture2", "firecracker_burst"}}},
    };
}

// The icon begins at 3840, level with the third item, so the lines of that item have to fit into
// the 3480 twips between 360 and there.
HelpPage generalPage()
{
    return {
        .code = FormCode::GeneralHelp,
        .name = "Form4",
        .caption = "General",
        .border = Fixed,
        .size = {4500, 3500},
        .title = {4, 360, 120, "   General"},
        .lines = {{1, 360, 480,
                   "1.To Exit=Menu-File->Exit or\n"
                   "   Click on X"},
                  {2, 360, 1200,
                   "2.Menu-Radiation Patterns->One\n"
                   "   Dipole: Sinusoidal current\n"
                   "   distribution."},
                  {3, 360, 2280,
                   "3.Menu-Radiation Patterns->Array:\n"
                   "   Uniform Linear Dipole Array"}},
        .closePicture = "Picture3",
        .closePlace = {3840, 2280},
        .icons = {{{"Picture1", "bulb_on"}, {"Picture2", "bulb_off"}}},
    };
}

// Label numbers run ahead of the item numbers, because the title, the two frame headings and the
// "(α)" use some up: item 1 is label 3, and item 8 is label 12.
HelpPage arrayDataPage()
{
    // Label 9 is no item of its own but the symbol for item 5. It shares the top of 3380 with
    // label 8 and stands near the right edge, so the two have to be moved together.
    return {
        .code = FormCode::ArrayDataHelp,
        .name = "Form9",
        .caption = "Array Data",
        .border = Fixed,
        .size = {6800, 6200},
        .title = {1, 360, 30, "   Radiation Patterns : Array = Uniform Linear Dipole Array"},
        .lines = {{2, 360, 360, "   In Generator's frame :"},
                  {3, 360, 720,
                   "1.Change the ratio Length/wavelength with the scroll bar\n"
                   "   or type in the text box"},
                  {4, 360, 1440, "2.Give the unit directional vector of the reference dipole"},
                  {5, 360, 1920, "   In Array Factor's frame :"},
                  {6, 360, 2280,
                   "3.Change the ratio Distance/wavelength (d/wl) with the scroll bar\n"
                   "   or type in the text box"},
                  {7, 360, 3000, "4.Give the number of dipoles (N)"},
                  {8, 360, 3380,
                   "5.Give the phase difference between two successively dipoles\n"
                   "    in degrees"},
                  {9, 6360, 3380, "(α)"},
                  {10, 360, 4080,
                   "6.Give the unit directional vector of the uniform linear dipole array"},
                  {11, 360, 4560,
                   "7.Click on Show Graphics push button to see the radiation patterns\n"
                   "   (principle of radiation patterns's multiplication)"},
                  {12, 360, 5280, "8.Click on Help push button to see this message"}},
        .closePicture = "Picture1",
        .closePlace = {6120, 5160},
        .icons = {{{"Picture2", "barrel"}, {"Picture3", "barrel_burning"}}},
    };
}

// HelpWindow treats this page's code apart from the others: it restores the array graphics when
// the help opens, and shows them maximised again when the icon is clicked.
HelpPage arrayGraphicsPage()
{
    // The title takes two lines here, so the first item starts at 1080, not at the 480 that
    // follows a one-line title at 120.
    return {
        .code = FormCode::ArrayGraphicsHelp,
        .name = "Form10",
        .caption = "Array Graphics",
        .border = SizableNoMaximise,
        .size = {7000, 3000},
        .title = {1, 480, 120,
                  "   Radiation Patterns : Array = Uniform Linear Dipole Array\n"
                  "   Array Graphics"},
        .lines = {{2, 480, 1080,
                   "1.Left Click on a graph to see a zoom version\n"
                   "   (6 steps) and Right Click to go back"},
                  {3, 480, 1920, "2.Click on Back push button go back to Array Data"}},
        .closePicture = "Picture1",
        .closePlace = {5760, 2040},
        .icons = {{{"Picture2", "face_awake"}, {"Picture3", "face_asleep"}}},
    };
}

// The title's number falls in the middle, so the labels go from 5 to 7. Labels 4, 8 and 9 carry no
// item number, as they continue items 3 and 5.
HelpPage dataFilesPage()
{
    // Steps of one degree that count both ends of a full turn give 361 values for a plane, hence
    // the 3x361 = 1083 lines in the text.
    return {
        .code = FormCode::DataFilesHelp,
        .name = "Form11",
        .caption = "Radiation Pattern By Data",
        .border = SizableNoMaximise,
        .size = {7500, 6100},
        .title = {6, 240, 120, "   Read Data from file"},
        .lines = {{1, 240, 480, "1.Click on Antenna push button to read the geometry"},
                  {2, 240, 870, "2.Click on geo.wrl push button to see the antenna"},
                  {3, 240, 1250,
                   "3.Check the Source check box to see in geo.wrl the position of source"},
                  {4, 240, 1600,
                   "   The Source check box is available for antennas as in file INP"},
                  {5, 240, 2000,
                   "4.Click on da.wrl button to read data for a 3d-radiation pattern"},
                  {7, 240, 2400,
                   "5.Click on 3 Main Planes to read data from a text file of normalized\n"
                   "    radiation pattern on xOy, yOz, zOx planes in series with 1 degree steps.\n"
                   "    Total number of lines = 3x361 = 1083. See the example.txt for a half\n"
                   "    wavelength dipole on z axis"},
                  {8, 240, 3620,
                   "   Click on the options buttons over the grid to see the data\n"
                   "    of normalised Radiation Pattern per 1 degree"},
                  {9, 240, 4230,
                   "   Left Click on a graph to see a zoom version (6 steps) and Right Click\n"
                   "    to go back"},
                  {10, 240, 4920, "6.Click on Clear push button for another antenna"},
                  {11, 240, 5280, "7.Click on Help push button to see this message"}},
        .closePicture = "Picture3",
        .closePlace = {6600, 4800},
        .icons = {{{"Picture1", "firewood"}, {"Picture2", "firewood_burning"}}},
    };
}

// Labels 4 and 8 finish the sentences of labels 3 and 7 as labels of their own, not as second
// lines. Each pair has to be moved together, as with the tops 1800 and 2085.
HelpPage shortDipolesPage()
{
    // The icon covers the heights 4680 to 5160, beside labels 10 and 11, whose texts must end
    // before its left edge at 6600.
    return {
        .code = FormCode::ShortDipolesHelp,
        .name = "Form20",
        .caption = "Short Dipoles Structures",
        .border = SizableNoMaximise,
        .size = {7500, 6100},
        .title = {6, 240, 120, "Simple steps :"},
        .lines = {{1, 240, 480,
                   "1.Click on Antenna push button to read the geometry:\n"
                   "     #n  Ln  In  Iphn  Rkxn  Rkyn  Rkzn  luxn  luyn  luzn"},
                  {2, 240, 1140,
                   "2.Click on geo.wrl push button to see the antenna\n"
                   "     Further development is needed for 3D representation"},
                  {3, 240, 1800, "3.Click on Evaluate push button to evaluate Radiation Pattern"},
                  {4, 240, 2085, "    in 2D (3 main planes) and in 3D"},
                  {5, 240, 2505,
                   "4.Click on da.wrl button to see the 3D Radiation Pattern\n"
                   "     and then follow the instructions"},
                  {7, 240, 3180, "5.Click on the options buttons over the grid to see the data"},
                  {8, 240, 3495, "    of normalised Radiation Pattern per 1 degree"},
                  {9, 240, 3900,
                   "6. Left Click on a graph to see a zoom version (6 steps)\n"
                   "     and Right Click to go back"},
                  {10, 240, 4635, "7.Click on Clear push button for another antenna"},
                  {11, 240, 5040, "8.Click on Help push button to see this message"}},
        .closePicture = "Picture3",
        .closePlace = {6600, 4680},
        .icons = {{{"Picture1", "glasses_bulb_off"}, {"Picture2", "glasses_bulb_on"}}},
    };
}

} // namespace

// Returns a view and no copy. MainWindow's factories keep references to single pages, so the pages
// must stay in place for as long as a help window can still be made.
std::span<const HelpPage> helpPages()
{
    // Built on the first call and kept, so later calls see the same pages. The length follows from
    // the list: a new page needs its function, a FormCode of its own and an entry here, and the
    // loop in registerWindows then picks it up.
    static const std::array pages{dipolePage(),        generalPage(),   arrayDataPage(),
                                  arrayGraphicsPage(), dataFilesPage(), shortDipolesPage()};
    return pages;
}

} // namespace lumeno
