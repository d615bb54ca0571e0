/* The floor for the benchmark: the least a C program can do for the same
 * job. It reads ten words with scanf and prints two of them. */
#include <stdio.h>

int main(void) {
    static char parole[10][64];
    int n = 0;
    while (n < 10 && scanf("%63s", parole[n]) == 1) {
        ++n;
    }
    if (n > 0) {
        puts(parole[0]);
        puts(parole[n - 1]);
    }
    return 0;
}
