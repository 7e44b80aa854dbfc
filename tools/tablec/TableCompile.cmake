# qb_compile_tables(SRC_DIR OUT_DIR)
# Compiles every SRC_DIR/<Source>.csv into OUT_DIR/<Table> with tablec at build time (the
# table is named like its source but for the few listed below); the target qb_tables (part
# of ALL) stands for all of them. A bad source fails the build with its file:line:column.

function(qb_compile_tables src_dir out_dir)
  # Sources whose file name is not their table's name (the table schemas say the same).
  set(table_of_source_Missions SpecialMission)
  file(GLOB sources CONFIGURE_DEPENDS ${src_dir}/*.csv)
  set(outputs)
  foreach(src IN LISTS sources)
    get_filename_component(name ${src} NAME_WLE)
    if(DEFINED table_of_source_${name})
      set(name ${table_of_source_${name}})
    endif()
    set(out ${out_dir}/${name})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND tablec compile ${src} -o ${out}
      DEPENDS ${src} tablec
      COMMENT "Compiling table ${name}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(qb_tables ALL DEPENDS ${outputs})
endfunction()
