#include "game_app.h"

int main(int argc, char* argv[])
{
    tilvar::ClockSeededRandom random;
    return RunGame(argc, argv, random);
}
