#include "vizora_app.h"

// The one application object, constructed before main; AfxWinMain runs it.
CVizoraApp theApp;

int main(int argc, char* argv[])
{
    return AfxWinMain(argc, argv);
}
