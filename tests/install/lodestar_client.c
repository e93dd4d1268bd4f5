/*
 * A program of a help author's, in C, built against the installed library
 * with pkg-config.
 *
 *   lodestar_client          prints the topic the help viewer showed last
 *   lodestar_client TOPIC    prints the help file the viewer registered and
 *                            reports the topic, as a help file's macro would
 */
#include <lodestar.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc == 1) {
        printf("%d\n", GETHELPSELECT());
        return 0;
    }
    const char* file = GETHFNAME();
    printf("%s\n", file != NULL ? file : "");
    printf("%d\n", DISPLAYTEXT((int16_t)atoi(argv[1])));
    return 0;
}
