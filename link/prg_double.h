// Two programs of a file with the same name (compared whole): only the first such pair (smallest
// first program, then smallest second) is reported, as an error counted in the source-data
// object, in its language.
#pragma once

class TBasicData;

// Wide records; files the report. 0 when all names differ, else minus the object's error count
// after the report. The driver hands the source-data object; without it the global one is used.
int CkPrgNameDoubleNWBD();
int CkPrgNameDoubleNWBD(TBasicData& b);
int CkPrgNameDoubleNABD();  // narrow records; the same results
int CkPrgNameDoubleBD();    // char-array name slots of the file's programs; 0, or 1 after a report
