/* alloccount: a preloaded library that counts every heap allocation of a whole process (every
 * thread, every library) and reports the count when the process ends.
 *
 *   LD_PRELOAD=build/bin/liballoccount.so brambleflit --headless ...
 *
 * It replaces malloc, calloc, realloc, the aligned allocators and (through them) C++'s new, and
 * hands each call on to the C library's own allocator. At exit it writes one line,
 * "alloccount: N allocations, B bytes", to the file named by ALLOCCOUNT_OUT (appended), else to
 * standard error. Two runs that differ only in their length tell what the extra frames allocated.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);
extern void __libc_free(void*);

static atomic_ullong gCount;
static atomic_ullong gBytes;

static void Count(size_t bytes) {
  atomic_fetch_add_explicit(&gCount, 1, memory_order_relaxed);
  atomic_fetch_add_explicit(&gBytes, bytes, memory_order_relaxed);
}

void* malloc(size_t n) {
  Count(n);
  return __libc_malloc(n);
}

void* calloc(size_t n, size_t size) {
  Count(n * size);
  return __libc_calloc(n, size);
}

void* realloc(void* p, size_t n) {
  Count(n);
  return __libc_realloc(p, n);
}

void free(void* p) { __libc_free(p); }

void* memalign(size_t align, size_t n) {
  Count(n);
  return __libc_memalign(align, n);
}

void* aligned_alloc(size_t align, size_t n) {
  Count(n);
  return __libc_memalign(align, n);
}

int posix_memalign(void** out, size_t align, size_t n) {
  if (align < sizeof(void*) || (align & (align - 1)) != 0) return EINVAL;
  Count(n);
  void* p = __libc_memalign(align, n);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}

void* valloc(size_t n) {
  Count(n);
  return __libc_memalign((size_t)sysconf(_SC_PAGESIZE), n);
}

__attribute__((destructor)) static void Report(void) {
  char line[128];
  int len = snprintf(line, sizeof line, "alloccount: %llu allocations, %llu bytes\n",
                     (unsigned long long)atomic_load(&gCount), (unsigned long long)atomic_load(&gBytes));
  if (len <= 0) return;
  const char* path = getenv("ALLOCCOUNT_OUT");
  int fd = path && *path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : 2;
  if (fd < 0) fd = 2;
  ssize_t ignored = write(fd, line, (size_t)len);
  (void)ignored;
  if (fd != 2) close(fd);
}
