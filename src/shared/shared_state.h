#pragma once

#include "platform/files.h"
#include "shared/results.h"

#include <QString>

namespace lumeno {

/// Names a child window.
enum class FormCode {
    None = 0,
    DipoleOnZ = 1,
    ArrayData = 2,
    ArrayGraphics = 3,
    DipoleResults = 4,
    DipoleHelp = 5,
    GeneralHelp = 6,
    ArrayDataHelp = 7,
    ArrayGraphicsHelp = 8,
    DataFiles = 9,
    DataFilesHelp = 10,
    DipoleInSpace = 11,
    ArrayMaxima = 12,
    ZeroValues = 13,
    Exit = 14,
    PlaneImage = 16,
    ShortDipoles = 19,
    ShortDipolesHelp = 20,

    // These windows are never printed, so they never become the window named last.
    About = -1,
    WorkingDirectory = -2,
    Print = -3,
};

/// The kind of pattern that was asked for or computed last.
enum class ResultKind { None = 0, DipoleOnZ = 1, Array = 3, ShortDipoles = 19 };

/// Everything that more than one window reads or writes. Nothing is kept between runs.
struct SharedState {
    /// The window loaded or named last, which need not be the active one, nor still open.
    /// Print and Save As act on it.
    FormCode formCode = FormCode::None;
    ResultKind resultKind = ResultKind::None;

    QString appPath;  ///< the program's own folder, with the help file and the companion programs
    QString workDir;  ///< where file dialogs start and zoom files lie
    QString workPath; ///< where exports go: the folder of the file used last, with a separator
    ReadFiles readFiles;

    // Each result has one writer, so no window can disturb another's.
    DipoleFigures dipoleOnZ;
    SpaceZeros spaceZeros;
    ArrayResult array;
    PlaneImage planeImage;
};

} // namespace lumeno
