// The names the main menu asks for: a source or text file, found with or without its
// extension, and a folder to list. A name is used as typed (trimmed, and without one pair of
// double quotes around it): it goes to the file functions and to started programs as it
// stands, never quoted.
#pragma once
#include <string>

class TSessionData;

// Reads a file name (empty lines are skipped) and tries it as typed, then with ".txt", ".asl",
// ".asm", ".cas" and ".casl". The first name that opens becomes the last assembled path of data
// and is returned; otherwise the not-found line is printed and the empty text returned. At the
// end of the input the name is empty.
std::string InputSrcFilename(TSessionData& data);

// Reads one folder name; an empty line gives the empty text (the current folder). At the end of
// the input "No Input Error!" is printed and the empty text returned.
std::string GetFilenameStrA_TPO();

// Whether the name (trimmed) opens as an input file; a folder does not.
bool CanOpenSrcFile(std::string name);
