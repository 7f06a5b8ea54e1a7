// Stickstride: the program and its command line. This is the light program: it links no window
// system and no GL, so a headless run (tests, replays, CI) starts fast; a window run is handed
// over to the window program beside it, once the command line has been accepted here.
#include "app/program/ProgramMain.h"
#include "app/program/WindowProgram.h"

int main(int argc, char** argv) {
  App::WindowMode window;
  window.handOver = App::WindowProgram::HandOver;
  return App::ProgramMain(argc, argv, window);
}
