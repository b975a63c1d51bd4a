// The start-up yardstick: a C++ program that prints one line and does nothing else.
#include <iostream>

int main()
{
    std::cout << "hello" << std::endl;
}
