// nvk: the command-line front end.
#include <cstdio>

int main() {
  std::fputs("nvk: the command-line searches are not built yet.\n", stderr);
  return 2;
}
