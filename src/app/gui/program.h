#pragma once
// The program's entry: sets up the application, runs it and returns its exit code.

int runProgram(int argc, char** argv);
