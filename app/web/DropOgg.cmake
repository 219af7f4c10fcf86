# The page has no use for the desktop's Ogg Vorbis music: cmake -DDIR=<folder> -P DropOgg.cmake
file(GLOB ogg "${DIR}/*.ogg")
if(ogg)
  file(REMOVE ${ogg})
endif()
