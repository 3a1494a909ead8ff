// The yardstick for the program's own cost: a C++ program that only prints a
// line.
#include <cstdio>

int main() {
  std::puts("Input the Year: YYYY(E.x 2013) ---> ");
  return 0;
}
