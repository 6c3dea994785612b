// The least work a walk of a tree can do, as a yardstick for the searches' times: per folder
// openat2 (beside its parent), getdents64 and close, and per entry
//   mode 0: nothing (what a search by name needs),
//   mode 1: one statx (what a search by size or date needs),
//   mode 2: for regular files open, statx of the handle, read, close, and a memmem for
//           NEEDLE (what a text search needs).
// Usage: walk_floor MODE FOLDER [NEEDLE]; prints the files seen (mode 2: holding NEEDLE)
// and the bytes read.
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

struct Dirent64 {
  unsigned long Ino;
  long Off;
  unsigned short RecLen;
  unsigned char Type;
  char Name[];
};

static int mode;
static const char* needle = "";
static long files, bytes;
static char block[245760];

static void SearchFile(int dirFd, const char* name) {
  const int fd = openat(dirFd, name, O_RDONLY | O_NOATIME | O_CLOEXEC);
  if (fd < 0) return;
  struct statx st;
  if (statx(fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME, &st) == 0) {
    long left = (long)st.stx_size, got;
    while (left > 0 && (got = read(fd, block, sizeof block - 1)) > 0) {
      bytes += got;
      left -= got;
      if (memmem(block, (size_t)got, needle, strlen(needle))) ++files;
    }
  }
  close(fd);
}

static void Walk(int fd) {
  char* buffer = malloc(32768);
  char(*subs)[256] = NULL;
  int count = 0, capacity = 0;
  long n;
  while ((n = syscall(SYS_getdents64, fd, buffer, 32768)) > 0) {
    for (long at = 0; at < n;) {
      const struct Dirent64* e = (const struct Dirent64*)(buffer + at);
      at += e->RecLen;
      if (e->Name[0] == '.' && (!e->Name[1] || (e->Name[1] == '.' && !e->Name[2]))) continue;
      if (e->Type == DT_DIR) {
        if (count == capacity) {
          capacity = capacity ? capacity * 2 : 16;
          subs = realloc(subs, (size_t)capacity * 256);
        }
        strcpy(subs[count++], e->Name);
      }
      if (mode == 1) {
        struct statx st;
        statx(fd, e->Name, AT_SYMLINK_NOFOLLOW,
              STATX_TYPE | STATX_MODE | STATX_SIZE | STATX_MTIME, &st);
      }
      if (e->Type != DT_REG) continue;
      if (mode == 2)
        SearchFile(fd, e->Name);
      else
        ++files;
    }
  }
  free(buffer);
  for (int i = 0; i < count; ++i) {
    struct open_how how = {.flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC,
                           .resolve = RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS};
    const int sub = (int)syscall(SYS_openat2, fd, subs[i], &how, sizeof how);
    if (sub < 0) continue;
    Walk(sub);
    close(sub);
  }
  free(subs);
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: walk_floor MODE FOLDER [NEEDLE]\n");
    return 2;
  }
  mode = atoi(argv[1]);
  if (argc > 3) needle = argv[3];
  const int fd = open(argv[2], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 2;
  Walk(fd);
  close(fd);
  printf("%ld files, %ld bytes\n", files, bytes);
  return 0;
}
