// The kernel's STEP reader alone, the yardstick of the opening bench: it reads a file and
// transfers its roots, nothing more. It links only what that needs, as a small program would.
//
// usage: helper_read_step FILE

#include <STEPControl_Reader.hxx>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) return EXIT_FAILURE;
  STEPControl_Reader reader;
  if (reader.ReadFile(argv[1]) != IFSelect_RetDone) return EXIT_FAILURE;
  return reader.TransferRoots() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
