# Copies the hand-written data (data/, maps/) into the game folder and makes
# the empty profiles folder. Run with -DSOURCE=<repo> -DGAME=<game folder>.
foreach(dir data maps)
  file(MAKE_DIRECTORY ${GAME}/${dir})
  if(EXISTS ${SOURCE}/${dir})
    file(COPY ${SOURCE}/${dir}/ DESTINATION ${GAME}/${dir})
  endif()
endforeach()
file(MAKE_DIRECTORY ${GAME}/profiles)
