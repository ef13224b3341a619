/* Preloaded into the game by measure_startup.py: on the first
 * SDL_RenderPresent it writes the wall-clock time in nanoseconds to the file
 * named by LILYHOP_FIRST_PRESENT_FILE, then exits the process at once (the
 * measurement ends at the first presented frame). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

void SDL_RenderPresent(void* renderer) {
    void (*real)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    const char* file = getenv("LILYHOP_FIRST_PRESENT_FILE");
    if (file) {
        FILE* f = fopen(file, "w");
        if (f) {
            fprintf(f, "%lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
            fclose(f);
        }
    }
    _exit(0);
}
