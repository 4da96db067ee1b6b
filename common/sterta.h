#pragma once
// The heap of a program that fills tens of megabytes at start: its windows, its lists, the image its
// main window is painted into.

// Keeps the heap in 2 MB pages where the system gives them on request (Linux transparent huge pages in
// "madvise" or "always" mode). The first touch of every 4 kB page is a page fault, and under a
// hypervisor a fault costs some 10 µs: with small pages a start spends a good part of its time in
// them. Blocks up to 32 MB come from the heap too, which grows 64 MB of address space at a time, and
// every thread takes its blocks from this one heap.
// Call first thing in main(); where there are no such pages nothing changes.
void stertaNaDuzychStronach();
