<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AikenFormat</name>
    <message>
        <source>an ANSWER line without a question</source>
        <translation>una línea ANSWER sin pregunta</translation>
    </message>
    <message>
        <source>the answer letter %1 comes twice</source>
        <translation>la letra de respuesta %1 aparece dos veces</translation>
    </message>
    <message>
        <source>a line that is neither an answer nor the ANSWER line</source>
        <translation>una línea que no es ni respuesta ni la línea ANSWER</translation>
    </message>
    <message>
        <source>an ANSWER line before any answer</source>
        <translation>una línea ANSWER antes de cualquier respuesta</translation>
    </message>
    <message>
        <source>the ANSWER line names no answer</source>
        <translation>la línea ANSWER no indica ninguna respuesta</translation>
    </message>
    <message>
        <source>the ANSWER line names %1, which is no answer</source>
        <translation>la línea ANSWER indica %1, que no es una respuesta</translation>
    </message>
</context>
<context>
    <name>AnnouncementEffect</name>
    <message>
        <source>The New Leader</source>
        <translation>Nuevo líder</translation>
    </message>
    <message>
        <source>Takes the Lead!</source>
        <translation>¡pasa a liderar!</translation>
    </message>
    <message>
        <source>Takes The Lead</source>
        <translation>Pasa a liderar</translation>
    </message>
    <message>
        <source>The</source>
        <translation>El</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Líder</translation>
    </message>
    <message>
        <source>Is The Leader</source>
        <translation>Es el líder</translation>
    </message>
    <message>
        <source>The Winner is</source>
        <translation>El ganador es</translation>
    </message>
    <message>
        <source>DO OR DIE!</source>
        <translation>¡TODO O NADA!</translation>
    </message>
    <message>
        <source>The New Leader %1 Takes the Lead!</source>
        <translation>Nuevo líder: ¡%1 pasa a liderar!</translation>
    </message>
    <message>
        <source>%1 Takes The Lead</source>
        <translation>%1 pasa a liderar</translation>
    </message>
    <message>
        <source>The Leader is %1</source>
        <translation>El líder es %1</translation>
    </message>
    <message>
        <source>%1 Is The Leader</source>
        <translation>%1 es el líder</translation>
    </message>
    <message>
        <source>The Winner is %1</source>
        <translation>El ganador es %1</translation>
    </message>
    <message>
        <source>is</source>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>AnsiText</name>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Choosefile</name>
    <message>
        <source>Question Categories</source>
        <translation>Categorías de preguntas</translation>
    </message>
    <message>
        <source>&amp;Choose this file</source>
        <translation>E&amp;legir este archivo</translation>
    </message>
    <message>
        <source>&amp;View all questions</source>
        <translation>&amp;Ver las preguntas</translation>
    </message>
    <message>
        <source>&amp;Delete this file</source>
        <translation>&amp;Borrar este archivo</translation>
    </message>
    <message>
        <source>&amp;Edit this file</source>
        <translation>E&amp;ditar este archivo</translation>
    </message>
    <message>
        <source>Choose from &amp;another location</source>
        <translation>Elegir de &amp;otro lugar</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> preguntas</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>El archivo </translation>
    </message>
    <message>
        <source> is corrupt
</source>
        <translation> está dañado
</translation>
    </message>
    <message>
        <source>Category Name: </source>
        <translation>Nombre de la categoría: </translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Error de archivo</translation>
    </message>
    <message>
        <source> cannot be read (</source>
        <translation> no se puede leer (</translation>
    </message>
    <message>
        <source>This file needs to be converted to the new format</source>
        <translation>Este archivo debe convertirse al nuevo formato</translation>
    </message>
    <message>
        <source> could not be converted (</source>
        <translation> no se pudo convertir (</translation>
    </message>
    <message>
        <source>The file format has been converted to include pictures</source>
        <translation>El formato del archivo se ha convertido para admitir imágenes</translation>
    </message>
    <message>
        <source>Game file error</source>
        <translation>Error en los archivos de la partida</translation>
    </message>
    <message>
        <source>Bad File structure</source>
        <translation>Estructura de archivo incorrecta</translation>
    </message>
    <message>
        <source>There is a problem with this file
</source>
        <translation>Hay un problema con este archivo
</translation>
    </message>
    <message>
        <source>File Name: </source>
        <translation>Nombre del archivo: </translation>
    </message>
    <message>
        <source>Are you sure you want to delete </source>
        <translation>¿Seguro que desea borrar </translation>
    </message>
    <message>
        <source>Folder error</source>
        <translation>Error de carpeta</translation>
    </message>
    <message>
        <source>Unable to delete the empty
</source>
        <translation>No se pudo borrar la carpeta de
</translation>
    </message>
    <message>
        <source>question folder </source>
        <translation>preguntas vacía </translation>
    </message>
    <message>
        <source>The Question Creator has not been installed</source>
        <translation>El Editor de preguntas no está instalado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Question Files(*.que)</source>
        <translation>Archivos de preguntas(*.que)</translation>
    </message>
    <message>
        <source> cannot be taken into the questions folder (</source>
        <translation> no se puede llevar a la carpeta de preguntas (</translation>
    </message>
    <message>
        <source>Question file copied</source>
        <translation>Archivo de preguntas copiado</translation>
    </message>
    <message>
        <source> has been copied into the questions folder as </source>
        <translation> se ha copiado en la carpeta de preguntas como </translation>
    </message>
    <message>
        <source> is already in the questions folder as </source>
        <translation> ya está en la carpeta de preguntas como </translation>
    </message>
    <message>
        <source>All questions</source>
        <translation>Todas las preguntas</translation>
    </message>
    <message>
        <source>Sample questions</source>
        <translation>Preguntas de ejemplo</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Número de preguntas</translation>
    </message>
</context>
<context>
    <name>ClockPanel</name>
    <message>
        <source>Total Game time</source>
        <translation>Tiempo total de juego</translation>
    </message>
    <message>
        <source>Advance one second --&gt;</source>
        <translation>Avanzar un segundo --&gt;</translation>
    </message>
    <message>
        <source>Advance Question --&gt;</source>
        <translation>Avanzar pregunta --&gt;</translation>
    </message>
    <message>
        <source>Skip this question</source>
        <translation>Saltar esta pregunta</translation>
    </message>
</context>
<context>
    <name>Collector</name>
    <message>
        <source>The file %1 was not looked at: the collector takes at most %2 class files at a time.</source>
        <translation>No se ha mirado el archivo %1: el recopilador toma como máximo %2 archivos de clase a la vez.</translation>
    </message>
    <message>
        <source>The file %1 could not be read and was left out.</source>
        <translation>El archivo %1 no se pudo leer y se ha dejado fuera.</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB, too large for a class file; it was left out and left in place.</source>
        <translation>El archivo %1 ocupa más de %2 MB, demasiado para un archivo de clase; se ha dejado fuera y en su sitio.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 questions, more than a class file can; it was left out and left in place.</source>
        <translation>El archivo %1 contiene más de %2 preguntas, más de las que admite un archivo de clase; se ha dejado fuera y en su sitio.</translation>
    </message>
    <message>
        <source>The file %1 was not looked at: the collector reads at most %2 MB of class files at a time.</source>
        <translation>No se ha mirado el archivo %1: el recopilador lee como máximo %2 MB de archivos de clase a la vez.</translation>
    </message>
    <message>
        <source>it was left where it is, since %1 is a link, not a real folder of commonfiles</source>
        <translation>se ha dejado donde estaba, porque %1 es un enlace y no una carpeta real de commonfiles</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>it cannot be moved to %1</source>
        <translation>no se puede mover a %1</translation>
    </message>
    <message>
        <source> Questions</source>
        <translation> preguntas</translation>
    </message>
    <message>
        <source>its folder %1 cannot be created</source>
        <translation>no se puede crear su carpeta %1</translation>
    </message>
    <message>
        <source>it does not lie in the class pictures of commonfiles</source>
        <translation>no está entre las imágenes de clase de commonfiles</translation>
    </message>
    <message>
        <source>it is missing from commonfiles</source>
        <translation>falta en commonfiles</translation>
    </message>
</context>
<context>
    <name>Collector_Main</name>
    <message>
        <source>Collect class file</source>
        <translation>Recopilar archivo de clase</translation>
    </message>
    <message>
        <source>Collecting class files</source>
        <translation>Recopilar archivos de clase</translation>
    </message>
    <message>
        <source>Collecting Questions</source>
        <translation>Recopilar preguntas</translation>
    </message>
    <message>
        <source>1)  Students write questions with the Question Creator</source>
        <translation>1)  Los alumnos escriben preguntas con el Editor de preguntas</translation>
    </message>
    <message>
        <source>2)  They save them with File .. Save and choose &apos;Save as part of a class file&apos;</source>
        <translation>2)  Las guardan con Archivo .. Guardar y eligen &apos;Parte de un archivo de clase&apos;</translation>
    </message>
    <message>
        <source>3)  Their files wait in the folder commonfiles of Tessarin until you collect them</source>
        <translation>3)  Sus archivos esperan en la carpeta commonfiles de Tessarin hasta que usted los recopile</translation>
    </message>
    <message>
        <source>4)  Then choose Tools .. Collect Questions, pick a topic and click Move</source>
        <translation>4)  Después elija Herramientas .. Recopilar preguntas, un tema y pulse Mover</translation>
    </message>
    <message>
        <source>5)  Check the questions, then Save them as a question file for a game</source>
        <translation>5)  Revise las preguntas y guárdelas como archivo de preguntas para una partida</translation>
    </message>
    <message>
        <source>No Printer</source>
        <translation>No hay impresora</translation>
    </message>
    <message>
        <source>No files collected</source>
        <translation>No se ha recopilado ningún archivo</translation>
    </message>
    <message>
        <source>There are no files to collect</source>
        <translation>No hay archivos para recopilar</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Available Topics</source>
        <translation>Temas disponibles</translation>
    </message>
    <message>
        <source>&amp;Move --&gt;</source>
        <translation>&amp;Mover --&gt;</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Borrar archivos</translation>
    </message>
    <message>
        <source>Question List</source>
        <translation>Lista de preguntas</translation>
    </message>
    <message>
        <source>Remove picture</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save  (Ctrl-S)</source>
        <translation>&amp;Guardar  (Ctrl-S)</translation>
    </message>
    <message>
        <source>E&amp;xit  (Ctrl-X) - return to Master</source>
        <translation>&amp;Salir  (Ctrl-X) - volver al Master</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>El archivo </translation>
    </message>
    <message>
        <source> is corrupt and </source>
        <translation> está dañado y </translation>
    </message>
    <message>
        <source>; it is left out of the list</source>
        <translation>; queda fuera de la lista</translation>
    </message>
    <message>
        <source> is corrupt and has been moved to </source>
        <translation> está dañado y se ha movido a </translation>
    </message>
    <message>
        <source>Corrupt file</source>
        <translation>Archivo dañado</translation>
    </message>
    <message>
        <source>Class files left out</source>
        <translation>Archivos de clase omitidos</translation>
    </message>
    <message>
        <source>The list is empty</source>
        <translation>La lista está vacía</translation>
    </message>
    <message>
        <source>Add more questions</source>
        <translation>Añadir más preguntas</translation>
    </message>
    <message>
        <source>Would you like to add these questions to the existing questions</source>
        <translation>¿Desea añadir estas preguntas a las que ya hay?</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source> is corrupt
</source>
        <translation> está dañado
</translation>
    </message>
    <message>
        <source>Category Name: </source>
        <translation>Nombre de la categoría: </translation>
    </message>
    <message>
        <source>
Would you like to delete this file?</source>
        <translation>
¿Desea borrar este archivo?</translation>
    </message>
    <message>
        <source>Too many questions</source>
        <translation>Demasiadas preguntas</translation>
    </message>
    <message>
        <source>A question file holds at most %1 questions: %2 questions were not gathered. They stay in their class files.</source>
        <translation>Un archivo de preguntas admite como máximo %1 preguntas: %2 preguntas no se han recopilado. Siguen en sus archivos de clase.</translation>
    </message>
    <message>
        <source>Double Click to Edit this question</source>
        <translation>Doble clic para editar esta pregunta</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pregunta </translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Borrar pregunta</translation>
    </message>
    <message>
        <source>Delete question </source>
        <translation>Borrar pregunta </translation>
    </message>
    <message>
        <source>Delete picture</source>
        <translation>Borrar imagen</translation>
    </message>
    <message>
        <source>Remove this picture?</source>
        <translation>¿Quitar esta imagen?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>All Files (*.*) (*.que)</source>
        <translation>Todos los archivos (*.*) (*.que)</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Nombre de la categoría</translation>
    </message>
    <message>
        <source>Enter a Title for this set of questions</source>
        <translation>Escriba un título para este conjunto de preguntas</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>No se pudo guardar</translation>
    </message>
    <message>
        <source> could not be saved (</source>
        <translation> no se pudo guardar (</translation>
    </message>
    <message>
        <source>).
An earlier file of that name is unchanged.</source>
        <translation>).
Un archivo anterior con ese nombre sigue intacto.</translation>
    </message>
    <message>
        <source>Pictures not saved</source>
        <translation>Imágenes no guardadas</translation>
    </message>
    <message>
        <source> was saved, but these pictures were not copied:
</source>
        <translation> se ha guardado, pero estas imágenes no se han copiado:
</translation>
    </message>
    <message>
        <source>File and images saved</source>
        <translation>Archivo e imágenes guardados</translation>
    </message>
    <message>
        <source>Clean up old files</source>
        <translation>Limpiar archivos antiguos</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all </source>
        <translation>¿Seguro que desea borrar los </translation>
    </message>
    <message>
        <source> files</source>
        <translation> archivos?</translation>
    </message>
    <message>
        <source>PICTURES REMOVED</source>
        <translation>IMÁGENES QUITADAS</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Would you like to save this file before exiting?</source>
        <translation>¿Desea guardar este archivo antes de salir?</translation>
    </message>
    <message>
        <source>Edit the Highlighted Question</source>
        <translation>Editar la pregunta marcada</translation>
    </message>
    <message>
        <source>Delete the Highlighted Question</source>
        <translation>Borrar la pregunta marcada</translation>
    </message>
    <message>
        <source>Save the Complete New File</source>
        <translation>Guardar el archivo nuevo completo</translation>
    </message>
    <message>
        <source>Return to the Master Program 
(with save option)</source>
        <translation>Volver al programa Master 
(con opción de guardar)</translation>
    </message>
</context>
<context>
    <name>FileCopy</name>
    <message>
        <source>The source file ended before all of it was copied.</source>
        <translation>El archivo de origen terminó antes de copiarse entero.</translation>
    </message>
    <message>
        <source>The source file changed while it was copied.</source>
        <translation>El archivo de origen cambió mientras se copiaba.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>The copy was cancelled.</source>
        <translation>Se canceló la copia.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Practice</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>Create Questions</source>
        <translation>Crear preguntas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Empezar</translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation>Partidas en curso</translation>
    </message>
    <message>
        <source>The list of games in progress cannot be read:
%1

Games in that slot are not offered. Practice still works. Ask your teacher to reset the game files if this stays so.</source>
        <translation>No se puede leer la lista de partidas en curso:
%1

No se ofrecen las partidas de ese espacio. Practicar sigue funcionando. Pide a tu profesor que restablezca los archivos de la partida si no se arregla.</translation>
    </message>
    <message>
        <source>The game list cannot be read:
%1

A game that starts now may not be shown. Ask your teacher to check the game files.</source>
        <translation>No se puede leer la lista de partidas:
%1

Puede que una partida que empiece ahora no aparezca. Pide a tu profesor que revise los archivos de la partida.</translation>
    </message>
    <message>
        <source>Loading Files</source>
        <translation>Cargando archivos</translation>
    </message>
    <message>
        <source>Join a game</source>
        <translation>Unirse a una partida</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; does not say which game slot it uses, so it cannot be joined. Ask your teacher to start it again.</source>
        <translation>La partida &quot;%1&quot; no indica qué espacio de partida usa, así que no puedes unirte. Pide a tu profesor que la vuelva a iniciar.</translation>
    </message>
    <message>
        <source>The Question Creator has not been installed</source>
        <translation>El Editor de preguntas no está instalado</translation>
    </message>
    <message>
        <source>Choose a Question Category</source>
        <translation>Elige una categoría de preguntas</translation>
    </message>
    <message>
        <source>Waiting for the next question in 
</source>
        <translation>Esperando la siguiente pregunta en 
</translation>
    </message>
    <message>
        <source>Enter your game ID</source>
        <translation>Escribe tu nombre de juego</translation>
    </message>
    <message>
        <source>Please enter your name</source>
        <translation>Escribe tu nombre, por favor</translation>
    </message>
    <message>
        <source>Cannot play the game</source>
        <translation>No se puede jugar</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be played on this computer:
%2

Ask your teacher to check the game files, then join again.</source>
        <translation>La partida &quot;%1&quot; no se puede jugar en este ordenador:
%2

Pide a tu profesor que revise los archivos de la partida y vuelve a unirte.</translation>
    </message>
    <message>
        <source>Cannot join the game</source>
        <translation>No puedes unirte a la partida</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; cannot be reached at %2 (%3).

Check that your teacher&apos;s game is still waiting for players, then choose it again.</source>
        <translation>No se puede llegar a la partida &quot;%1&quot; en %2 (%3).

Comprueba que la partida de tu profesor sigue esperando jugadores y vuelve a elegirla.</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>The connection to the game &quot;%1&quot; was lost (%2).

You can join the game again from the list of games.</source>
        <translation>Se ha perdido la conexión con la partida &quot;%1&quot; (%2).

Puedes volver a unirte desde la lista de partidas.</translation>
    </message>
    <message>
        <source>Tessarin Installation Program</source>
        <translation>Programa de instalación de Tessarin</translation>
    </message>
    <message>
        <source>Drive (set to F:)</source>
        <translation>Unidad (poner F:)</translation>
    </message>
    <message>
        <source>Volume (set to the network share)</source>
        <translation>Volumen (recurso de red)</translation>
    </message>
    <message>
        <source>Installation Path    </source>
        <translation>Ruta de instalación    </translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>File %v of %m</source>
        <translation>Archivo %v de %m</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>use a network drive</source>
        <translation>usar una unidad de red</translation>
    </message>
    <message>
        <source>Install to </source>
        <translation>Instalar en </translation>
    </message>
    <message>
        <source>There was an error copying from </source>
        <translation>Hubo un error al copiar desde </translation>
    </message>
    <message>
        <source>to </source>
        <translation>a </translation>
    </message>
    <message>
        <source>
Be sure that you are logged in as a Site Administrator</source>
        <translation>
Compruebe que ha iniciado sesión como administrador</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; of setup.lst was not installed: %2.</source>
        <translation>La entrada &quot;%1&quot; de setup.lst no se ha instalado: %2.</translation>
    </message>
    <message>
        <source>The question file </source>
        <translation>El archivo de preguntas </translation>
    </message>
    <message>
        <source> was copied but could not be moved to </source>
        <translation> se ha copiado, pero no se pudo mover a </translation>
    </message>
    <message>
        <source>View Setup file</source>
        <translation>Ver archivo de información</translation>
    </message>
    <message>
        <source>Would you like to view the information file regarding network rights?</source>
        <translation>¿Desea ver el archivo de información sobre los permisos de red?</translation>
    </message>
    <message>
        <source>Setup has been completed
Your final step is to create a shortcut to the </source>
        <translation>La instalación ha terminado
Como último paso, cree un acceso directo al archivo </translation>
    </message>
    <message>
        <source> file
located in </source>
        <translation>
que está en </translation>
    </message>
    <message>
        <source>

%1 of the %2 listed files were not installed (see the messages before).</source>
        <translation>

%1 de los %2 archivos de la lista no se han instalado (vea los mensajes anteriores).</translation>
    </message>
    <message>
        <source>The information file could not be read:
</source>
        <translation>No se pudo leer el archivo de información:
</translation>
    </message>
    <message>
        <source>Network rights</source>
        <translation>Permisos de red</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exit setup?</source>
        <translation>¿Salir de la instalación?</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; is over.</source>
        <translation>La partida &quot;%1&quot; ha terminado.</translation>
    </message>
    <message>
        <source>Sample questions</source>
        <translation>Preguntas de ejemplo</translation>
    </message>
    <message>
        <source>Message: </source>
        <translation>Mensaje: </translation>
    </message>
    <message>
        <source>You have joined the game %1 as %2. Waiting for the next question.</source>
        <translation>Te has unido al juego %1 como %2. Esperando la siguiente pregunta.</translation>
    </message>
    <message>
        <source>Game paused: waiting for the teacher (%1 s)</source>
        <translation>Juego en pausa: esperando al profesor (%1 s)</translation>
    </message>
    <message>
        <source>Game ended</source>
        <translation>Juego terminado</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; did not come back within %2 minutes: it has ended.</source>
        <translation>El juego &quot;%1&quot; no ha vuelto en %2 minutos: ha terminado.</translation>
    </message>
</context>
<context>
    <name>GameConnection</name>
    <message>
        <source>the master closed the connection</source>
        <translation>el Master cerró la conexión</translation>
    </message>
    <message>
        <source>the master did not answer within %1 seconds</source>
        <translation>el Master no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>the game file names no valid address</source>
        <translation>el archivo de la partida no indica una dirección válida</translation>
    </message>
</context>
<context>
    <name>GameResults</name>
    <message>
        <source>the folder cannot be created</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
</context>
<context>
    <name>GameScreenEngine</name>
    <message>
        <source>(press &apos;H&apos; to hide)</source>
        <translation>(pulsa &apos;H&apos; para ocultar)</translation>
    </message>
    <message>
        <source>Not this time</source>
        <translation>Esta vez no</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Incorrecto</translation>
    </message>
    <message>
        <source>Ooops</source>
        <translation>Uy</translation>
    </message>
    <message>
        <source>Correct answer: %1, %2. You got %3 points.</source>
        <translation>Respuesta correcta: %1, %2. Has conseguido %3 puntos.</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Total Points: %1</source>
        <translation>Puntos totales: %1</translation>
    </message>
    <message>
        <source>You are number %1 of %2 with %3 points.</source>
        <translation>Vas en el puesto %1 de %2 con %3 puntos.</translation>
    </message>
    <message>
        <source>Your total: %1 points.</source>
        <translation>Tu total: %1 puntos.</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>Imagen: %1</translation>
    </message>
    <message>
        <source>No question is shown.</source>
        <translation>No se muestra ninguna pregunta.</translation>
    </message>
    <message>
        <source>Point Counter: %1</source>
        <translation>Contador de puntos: %1</translation>
    </message>
    <message>
        <source>No answer chosen.</source>
        <translation>No has elegido ninguna respuesta.</translation>
    </message>
    <message>
        <source>Possible Points: %1</source>
        <translation>Puntos posibles: %1</translation>
    </message>
    <message>
        <source>Keys: 1 to 5 answer. R repeats the question and the answers, C reads the point counter, P your possible points, T your total. H hides your answer. Escape quits.</source>
        <translation>Teclas: de 1 a 5 responden. R repite la pregunta y las respuestas, C lee el contador de puntos, P tus puntos posibles, T tu total. H oculta tu respuesta. Escape sale.</translation>
    </message>
</context>
<context>
    <name>GameServer</name>
    <message>
        <source>port %1: %2</source>
        <translation>puerto %1: %2</translation>
    </message>
    <message>
        <source>Creating Data line</source>
        <translation>Creando la línea de datos</translation>
    </message>
    <message>
        <source>Chopping up longline</source>
        <translation>Dividiendo la línea larga</translation>
    </message>
    <message>
        <source>Sorting  standings</source>
        <translation>Ordenando la clasificación</translation>
    </message>
    <message>
        <source>Finished Sorting Standings</source>
        <translation>Clasificación ordenada</translation>
    </message>
    <message>
        <source>Sending standings to players</source>
        <translation>Enviando la clasificación a los jugadores</translation>
    </message>
</context>
<context>
    <name>GameServerView</name>
    <message>
        <source>Players cannot join</source>
        <translation>Los jugadores no pueden unirse</translation>
    </message>
    <message>
        <source>The master cannot accept players: every network port it tried is taken or blocked (%1).

Most often another master is still running on this computer: end it, or restart the computer, then set the game up again. If that does not help, ask the network administrator to let Tessarin use TCP port %2 on this computer.</source>
        <translation>El Master no puede aceptar jugadores: todos los puertos de red que probó están ocupados o bloqueados (%1).

Lo más habitual es que otro Master siga abierto en este ordenador: ciérrelo o reinicie el ordenador y vuelva a preparar la partida. Si no funciona, pida al administrador de la red que permita a Tessarin usar el puerto TCP %2 en este ordenador.</translation>
    </message>
    <message>
        <source>Browsers cannot join: no web port from %1 could be opened (%2).</source>
        <translation>Los navegadores no pueden unirse: no se pudo abrir ningún puerto web a partir de %1 (%2).</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>This will end the current game?</source>
        <translation>¿Terminar la partida actual?</translation>
    </message>
    <message>
        <source>Results not saved</source>
        <translation>Resultados no guardados</translation>
    </message>
    <message>
        <source>The results of this game could not be saved in
</source>
        <translation>No se pudieron guardar los resultados de esta partida en
</translation>
    </message>
    <message>
        <source>).
View them now to print them or to save them elsewhere.</source>
        <translation>).
Véalos ahora para imprimirlos o guardarlos en otro sitio.</translation>
    </message>
    <message>
        <source>%1 (or %2 to %3)</source>
        <translation>%1 (o del %2 al %3)</translation>
    </message>
    <message>
        <source>The game &quot;%1&quot; has started.</source>
        <translation>El juego «%1» ha comenzado.</translation>
    </message>
    <message>
        <source>The game cannot be kept safe against a crash (%1)</source>
        <translation>El juego no se puede proteger contra un fallo (%1)</translation>
    </message>
    <message>
        <source>The game goes on: question %1, which was running, is played again from its start.</source>
        <translation>El juego continúa: la pregunta %1, que estaba en curso, se juega de nuevo desde el principio.</translation>
    </message>
    <message>
        <source>The game goes on: every question was played.</source>
        <translation>El juego continúa: se han jugado todas las preguntas.</translation>
    </message>
</context>
<context>
    <name>GameSetup</name>
    <message>
        <source>The game file
</source>
        <translation>El archivo de la partida
</translation>
    </message>
    <message>
        <source>
cannot be written (</source>
        <translation>
no se puede escribir (</translation>
    </message>
    <message>
        <source>).

Choose &quot;Reset Game Files&quot; in the File menu to lay out the game files again, or reinstall Tessarin.</source>
        <translation>).

Elija &quot;Restablecer archivos de partida&quot; en el menú Archivo para volver a crear los archivos de la partida, o reinstale Tessarin.</translation>
    </message>
</context>
<context>
    <name>GameSlot</name>
    <message>
        <source>%1 has fewer than three lines</source>
        <translation>%1 tiene menos de tres líneas</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 no se puede leer (%2)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>GiftFormat</name>
    <message>
        <source>a { inside the answers</source>
        <translation>una { dentro de las respuestas</translation>
    </message>
    <message>
        <source>a } without a {</source>
        <translation>una } sin {</translation>
    </message>
    <message>
        <source>the { is never closed</source>
        <translation>la { no se cierra nunca</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Printer error</source>
        <translation>Error de impresora</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>en</source>
        <extracomment>The language code of this translation (de, es): it picks help_&lt;code&gt;.txt.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>it would land outside the installation folder</source>
        <translation>quedaría fuera de la carpeta de instalación</translation>
    </message>
    <message>
        <source>Choose the folder to install into, or type it as a full path.</source>
        <translation>Elija la carpeta de instalación o escríbala como ruta completa.</translation>
    </message>
    <message>
        <source>The list of files to install could not be read:
%1
%2

Nothing was copied.</source>
        <translation>No se pudo leer la lista de archivos que instalar:
%1
%2

No se ha copiado nada.</translation>
    </message>
    <message>
        <source>The list of files to install names no file:
%1

Nothing was copied.</source>
        <translation>La lista de archivos que instalar no contiene ningún archivo:
%1

No se ha copiado nada.</translation>
    </message>
    <message>
        <source>Tessarin cannot be installed into the folder it is installed from:
%1</source>
        <translation>Tessarin no se puede instalar en la carpeta desde la que se instala:
%1</translation>
    </message>
    <message>
        <source>The installation folder could not be created:
%1

Nothing was copied.
Be sure that you are logged in as a Site Administrator</source>
        <translation>No se pudo crear la carpeta de instalación:
%1

No se ha copiado nada.
Compruebe que ha iniciado sesión como administrador</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>JoinPanel</name>
    <message>
        <source>Students join from a browser at</source>
        <translation>Los alumnos se unen desde el navegador en</translation>
    </message>
    <message>
        <source>(click to hide)</source>
        <translation>(clic para ocultar)</translation>
    </message>
</context>
<context>
    <name>LeftOut</name>
    <message>
        <source>no question text or no right answer</source>
        <translation>sin texto de pregunta o sin respuesta correcta</translation>
    </message>
    <message>
        <source>no wrong answer</source>
        <translation>ninguna respuesta incorrecta</translation>
    </message>
    <message>
        <source>its text begins like an answer (&quot;A.&quot; or &quot;A)&quot;); GIFT keeps it</source>
        <translation>su texto empieza como una respuesta (&quot;A.&quot; o &quot;A)&quot;); GIFT la conserva</translation>
    </message>
    <message>
        <source>its text begins with &quot;ANSWER:&quot;; GIFT keeps it</source>
        <translation>su texto empieza por &quot;ANSWER:&quot;; GIFT la conserva</translation>
    </message>
    <message>
        <source>its text is one character, which Aiken passes over; GIFT keeps it</source>
        <translation>su texto es un solo carácter, que Aiken pasa por alto; GIFT la conserva</translation>
    </message>
</context>
<context>
    <name>Master</name>
    <message>
        <source>Starting an existing game</source>
        <translation>Empezar una partida existente</translation>
    </message>
    <message>
        <source>Playing a Game</source>
        <translation>Jugar una partida</translation>
    </message>
    <message>
        <source>No Printer installed</source>
        <translation>No hay impresora instalada</translation>
    </message>
    <message>
        <source>1)   Go to File .....Choose a question File</source>
        <translation>1)   Vaya a Archivo .....Elegir un archivo de preguntas</translation>
    </message>
    <message>
        <source>2)  Select a question category from the list of game titles</source>
        <translation>2)  Elija una categoría de preguntas de la lista de títulos</translation>
    </message>
    <message>
        <source>3)  Have your students sign in to the game using the Student prgram</source>
        <translation>3)  Pida a sus alumnos que entren en la partida con el programa Student</translation>
    </message>
    <message>
        <source>4)  As students sign in their names will appear on the red Master screen</source>
        <translation>4)  Al entrar, sus nombres aparecen en la pantalla roja del Master</translation>
    </message>
    <message>
        <source>5)  Once all students have signed in .. click on Start Game</source>
        <translation>5)  Cuando todos hayan entrado .. pulse Empezar la partida</translation>
    </message>
    <message>
        <source>Creating your own QWuestion</source>
        <translation>Crear sus propias preguntas</translation>
    </message>
    <message>
        <source>Making your own Questions</source>
        <translation>Escribir sus propias preguntas</translation>
    </message>
    <message>
        <source>No Printer</source>
        <translation>No hay impresora</translation>
    </message>
    <message>
        <source>1)   Got to Tools .... Create a Question File</source>
        <translation>1)   Vaya a Herramientas .... Crear un archivo de preguntas</translation>
    </message>
    <message>
        <source>2)  Type in your questions</source>
        <translation>2)  Escriba sus preguntas</translation>
    </message>
    <message>
        <source>    - Question goes on the first line</source>
        <translation>    - La pregunta va en la primera línea</translation>
    </message>
    <message>
        <source>    - Correct Answer goes on the second line</source>
        <translation>    - La respuesta correcta va en la segunda línea</translation>
    </message>
    <message>
        <source>    - Distractors go on the ramaining lines .. do NOT duplicate the correct answer</source>
        <translation>    - Las respuestas falsas van en las demás líneas .. NO repita la respuesta correcta</translation>
    </message>
    <message>
        <source>3)  Choose &apos;New Question&apos; to advance to the next question</source>
        <translation>3)  Elija &apos;Nueva pregunta&apos; para pasar a la siguiente</translation>
    </message>
    <message>
        <source>4)  Save the file .. it will automatically be saved as a new Question File</source>
        <translation>4)  Guarde el archivo .. se guardará automáticamente como archivo de preguntas nuevo</translation>
    </message>
    <message>
        <source>    and may be used as a game file</source>
        <translation>    y se podrá usar como archivo de partida</translation>
    </message>
    <message>
        <source>Making a Test from a question file</source>
        <translation>Crear un examen a partir de un archivo de preguntas</translation>
    </message>
    <message>
        <source>Creating a Test</source>
        <translation>Crear un examen</translation>
    </message>
    <message>
        <source>1)   Got to Tools ...  Create a Test</source>
        <translation>1)   Vaya a Herramientas ...  Crear un examen</translation>
    </message>
    <message>
        <source>2)  Choose File .. Open  and select a question file</source>
        <translation>2)  Elija Archivo .. Abrir y seleccione un archivo de preguntas</translation>
    </message>
    <message>
        <source>3)  Select questions from the left side and move them to the right side</source>
        <translation>3)  Seleccione preguntas a la izquierda y páselas a la derecha</translation>
    </message>
    <message>
        <source>4)  Open another file if you would lke to add additional questions</source>
        <translation>4)  Abra otro archivo si desea añadir más preguntas</translation>
    </message>
    <message>
        <source>5)  Select File .. Print to create a printed copy of the test</source>
        <translation>5)  Elija Archivo .. Imprimir para obtener el examen impreso</translation>
    </message>
    <message>
        <source>6)  To create a question file suitable for use within a game Choose File .. Save</source>
        <translation>6)  Para crear un archivo de preguntas apto para una partida, elija Archivo .. Guardar</translation>
    </message>
    <message>
        <source>Tessarin (4.0) - Master</source>
        <translation>Tessarin (4.0) - Master</translation>
    </message>
    <message>
        <source>&amp;Quick Start</source>
        <translation>&amp;Inicio rápido</translation>
    </message>
    <message>
        <source>&amp;Start the Game</source>
        <translation>&amp;Empezar la partida</translation>
    </message>
    <message>
        <source>Player List</source>
        <translation>Lista de jugadores</translation>
    </message>
    <message>
        <source>Double Click to delete</source>
        <translation>Doble clic para quitar</translation>
    </message>
    <message>
        <source>The help file </source>
        <translation>El archivo de ayuda </translation>
    </message>
    <message>
        <source> cannot be shown.</source>
        <translation> no se puede mostrar.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Ch&amp;oose questions</source>
        <translation>&amp;Elegir preguntas</translation>
    </message>
    <message>
        <source>&amp;Start a game</source>
        <translation>E&amp;mpezar una partida</translation>
    </message>
    <message>
        <source>&amp;Reset Game Files</source>
        <translation>&amp;Restablecer archivos de partida</translation>
    </message>
    <message>
        <source>Create a &amp;Teacher disk</source>
        <translation>Crear un &amp;disco del profesor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Game Play</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Pause the game</source>
        <translation>&amp;Pausar la partida</translation>
    </message>
    <message>
        <source>Continue the game</source>
        <translation>Continuar la partida</translation>
    </message>
    <message>
        <source>&amp;Advance One Question</source>
        <translation>&amp;Avanzar una pregunta</translation>
    </message>
    <message>
        <source>&amp;Jump to the last question</source>
        <translation>Saltar a la ú&amp;ltima pregunta</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Collect Questions</source>
        <translation>&amp;Recopilar preguntas</translation>
    </message>
    <message>
        <source>Create/Edit a Question File</source>
        <translation>Crear/editar un archivo de preguntas</translation>
    </message>
    <message>
        <source>Create a &amp;Test</source>
        <translation>Crear un e&amp;xamen</translation>
    </message>
    <message>
        <source>&amp;Play as a student</source>
        <translation>&amp;Jugar como alumno</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Starting a Game</source>
        <translation>Empezar una partida</translation>
    </message>
    <message>
        <source>Making your own questions</source>
        <translation>Escribir sus propias preguntas</translation>
    </message>
    <message>
        <source>Create a Test</source>
        <translation>Crear un examen</translation>
    </message>
    <message>
        <source>Game files missing</source>
        <translation>Faltan archivos de partida</translation>
    </message>
    <message>
        <source>

That game slot cannot be used. Choose &quot;Reset Game Files&quot; in the File menu to lay out the game files again, or reinstall Tessarin.</source>
        <translation>

Ese espacio de partida no se puede usar. Elija &quot;Restablecer archivos de partida&quot; en el menú Archivo para volver a crearlos, o reinstale Tessarin.</translation>
    </message>
    <message>
        <source>There are already two games in progress</source>
        <translation>Ya hay dos partidas en curso</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>You must be a teacher to run the Master Program</source>
        <translation>Solo un profesor puede usar el programa Master</translation>
    </message>
    <message>
        <source>Master passsword</source>
        <translation>Contraseña del Master</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Escriba la contraseña</translation>
    </message>
    <message>
        <source>Loading Question Files</source>
        <translation>Cargando archivos de preguntas</translation>
    </message>
    <message>
        <source>Waiting for Players to join</source>
        <translation>Esperando a que entren los jugadores</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> preguntas</translation>
    </message>
    <message>
        <source>Tessarin - Master ... Game </source>
        <translation>Tessarin - Master ... Partida </translation>
    </message>
    <message>
        <source>Reset game files</source>
        <translation>Restablecer archivos de partida</translation>
    </message>
    <message>
        <source>This will reset all games and will cancel any games currently in progress</source>
        <translation>Se restablecerán todas las partidas y se cancelarán las que estén en curso</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>Hay </translation>
    </message>
    <message>
        <source> games in progress ..are you sure?</source>
        <translation> partidas en curso ..¿está seguro?</translation>
    </message>
    <message>
        <source>Game files reset</source>
        <translation>Archivos de partida restablecidos</translation>
    </message>
    <message>
        <source>All games have been reset</source>
        <translation>Se han restablecido todas las partidas</translation>
    </message>
    <message>
        <source>The game files could not be reset:
</source>
        <translation>No se pudieron restablecer los archivos de partida:
</translation>
    </message>
    <message>
        <source>

Check that the folder gamedata in </source>
        <translation>

Compruebe que la carpeta gamedata de </translation>
    </message>
    <message>
        <source> may be written, or reinstall Tessarin.</source>
        <translation> se puede escribir, o reinstale Tessarin.</translation>
    </message>
    <message>
        <source>Game file error</source>
        <translation>Error en los archivos de la partida</translation>
    </message>
    <message>
        <source>The game files in
</source>
        <translation>Los archivos de partida de
</translation>
    </message>
    <message>
        <source>
could not be emptied (</source>
        <translation>
no se pudieron vaciar (</translation>
    </message>
    <message>
        <source>).
Choose &quot;Reset Game Files&quot; before the next game.</source>
        <translation>).
Elija &quot;Restablecer archivos de partida&quot; antes de la próxima partida.</translation>
    </message>
    <message>
        <source>Print Results</source>
        <translation>Imprimir resultados</translation>
    </message>
    <message>
        <source>Would you like to view the results of this game?</source>
        <translation>¿Desea ver los resultados de esta partida?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>All Files (*.que)</source>
        <translation>Todos los archivos (*.que)</translation>
    </message>
    <message>
        <source>No creator.exe</source>
        <translation>No hay creator.exe</translation>
    </message>
    <message>
        <source>Could not find the Question Creator</source>
        <translation>No se encontró el Editor de preguntas</translation>
    </message>
    <message>
        <source>Missing destination disk</source>
        <translation>Falta el disco de destino</translation>
    </message>
    <message>
        <source>Insert a formatted disk in drive A: and try again</source>
        <translation>Inserte un disco formateado en la unidad A: y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Write protected disk</source>
        <translation>Disco protegido contra escritura</translation>
    </message>
    <message>
        <source>Disk in drive A: is write protected</source>
        <translation>El disco de la unidad A: está protegido contra escritura</translation>
    </message>
    <message>
        <source>Disk is full</source>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>The Question Creator could not be copied to
</source>
        <translation>No se pudo copiar el Editor de preguntas en
</translation>
    </message>
    <message>
        <source>Question creator completed</source>
        <translation>Editor de preguntas terminado</translation>
    </message>
    <message>
        <source>Copy completed</source>
        <translation>Copia terminada</translation>
    </message>
    <message>
        <source>The Question Creator has not been installed</source>
        <translation>El Editor de preguntas no está instalado</translation>
    </message>
    <message>
        <source>The Student program has not been installed</source>
        <translation>El programa Student no está instalado</translation>
    </message>
    <message>
        <source>Results saved as </source>
        <translation>Resultados guardados como </translation>
    </message>
    <message>
        <source>New player: %1</source>
        <translation>Nuevo jugador: %1</translation>
    </message>
    <message>
        <source>Unfinished Game</source>
        <translation>Juego sin terminar</translation>
    </message>
    <message>
        <source>A game is set up already: end it first.</source>
        <translation>Ya hay un juego preparado: termínelo primero.</translation>
    </message>
    <message>
        <source>The unfinished game could not be discarded (%1).</source>
        <translation>No se pudo descartar el juego sin terminar (%1).</translation>
    </message>
</context>
<context>
    <name>MoodleExport</name>
    <message>
        <source>1 question was left out, as Moodle would not read it as it is:</source>
        <translation>Se ha dejado fuera 1 pregunta, porque Moodle no la leería tal como está:</translation>
    </message>
    <message>
        <source> questions were left out, as Moodle would not read them as they are:</source>
        <translation> preguntas se han dejado fuera, porque Moodle no las leería tal como están:</translation>
    </message>
    <message>
        <source>question </source>
        <translation>pregunta </translation>
    </message>
    <message>
        <source>and </source>
        <translation>y </translation>
    </message>
    <message>
        <source> more</source>
        <translation> más</translation>
    </message>
</context>
<context>
    <name>NameFilter</name>
    <message>
        <source>A name has 3 to 15 characters. Please choose another name.</source>
        <translation>Un nombre tiene de 3 a 15 caracteres. Elige otro nombre, por favor.</translation>
    </message>
    <message>
        <source>A name cannot hold * or /. Please choose another name.</source>
        <translation>Un nombre no puede contener * ni /. Elige otro nombre, por favor.</translation>
    </message>
    <message>
        <source>This name holds a character that cannot be used. Please choose another name.</source>
        <translation>Este nombre contiene un carácter que no se puede usar. Elige otro nombre, por favor.</translation>
    </message>
    <message>
        <source>This name cannot be used. Please choose another name.</source>
        <translation>Este nombre no se puede usar. Elige otro nombre, por favor.</translation>
    </message>
</context>
<context>
    <name>NetworkGame</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Preparados</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Listos</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>¡Ya!</translation>
    </message>
    <message>
        <source>The question list %1 cannot be read (%2).</source>
        <translation>No se puede leer la lista de preguntas %1 (%2).</translation>
    </message>
    <message>
        <source>The question list %1 holds no questions.</source>
        <translation>La lista de preguntas %1 no contiene preguntas.</translation>
    </message>
    <message>
        <source>The answer time %1 cannot be read (%2).</source>
        <translation>No se puede leer el tiempo de respuesta %1 (%2).</translation>
    </message>
    <message>
        <source>empty file</source>
        <translation>archivo vacío</translation>
    </message>
    <message>
        <source>Question # </source>
        <translation>Pregunta n.º </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Súper</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>atrás</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>You were correct</source>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>YOU</source>
        <translation>TÚ</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>Get Ready</comment>
        <translation>atentos</translation>
    </message>
    <message>
        <source>Question %1 of %2.</source>
        <translation>Pregunta %1 de %2.</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>El juego ha terminado.</translation>
    </message>
    <message>
        <source>Press any key to close the game.</source>
        <translation>Pulsa cualquier tecla para cerrar el juego.</translation>
    </message>
    <message>
        <source>Game paused: waiting for the teacher (%1 s)</source>
        <translation>Juego en pausa: esperando al profesor (%1 s)</translation>
    </message>
    <message>
        <source>Back in the game</source>
        <translation>De vuelta en el juego</translation>
    </message>
</context>
<context>
    <name>PlayerServer</name>
    <message>
        <source> has joined the game</source>
        <translation> se ha unido a la partida</translation>
    </message>
    <message>
        <source>Answer from </source>
        <translation>Respuesta de </translation>
    </message>
    <message>
        <source> ignored: </source>
        <translation> ignorada: </translation>
    </message>
    <message>
        <source>Received answer from </source>
        <translation>Respuesta recibida de </translation>
    </message>
    <message>
        <source>Answer received from </source>
        <translation>Respuesta llegada de </translation>
    </message>
    <message>
        <source>no question was sent yet</source>
        <translation>aún no se ha enviado ninguna pregunta</translation>
    </message>
    <message>
        <source>question %1 was answered already</source>
        <translation>la pregunta %1 ya se respondió</translation>
    </message>
    <message>
        <source>%1 points are not within %2 to %3</source>
        <translation>%1 puntos no están entre %2 y %3</translation>
    </message>
    <message>
        <source>the total %1 is not %2 + %3</source>
        <translation>el total %1 no es %2 + %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Players connected</source>
        <translation>
            <numerusform>%n jugador conectado</numerusform>
            <numerusform>%n jugadores conectados</numerusform>
        </translation>
    </message>
    <message>
        <source>a name has 3 to 15 characters</source>
        <translation>un nombre tiene de 3 a 15 caracteres</translation>
    </message>
    <message>
        <source>a name cannot hold * or /</source>
        <translation>un nombre no puede contener * ni /</translation>
    </message>
    <message>
        <source>the name holds a character that cannot be used</source>
        <translation>el nombre contiene un carácter que no se puede usar</translation>
    </message>
    <message>
        <source>the name cannot be used</source>
        <translation>el nombre no se puede usar</translation>
    </message>
    <message>
        <source>the game is over</source>
        <translation>la partida ha terminado</translation>
    </message>
    <message>
        <source>the game is full</source>
        <translation>la partida está llena</translation>
    </message>
    <message>
        <source>the name is taken in this game</source>
        <translation>el nombre ya está en uso en esta partida</translation>
    </message>
    <message>
        <source>%1 was turned away: %2</source>
        <translation>%1 no fue admitido: %2</translation>
    </message>
    <message>
        <source>Socket </source>
        <translation>Socket </translation>
    </message>
    <message>
        <source> is back: </source>
        <translation> ha vuelto: </translation>
    </message>
    <message>
        <source> is back in the game</source>
        <translation> ha vuelto al juego</translation>
    </message>
</context>
<context>
    <name>Playercomm</name>
    <message>
        <source>Player Message</source>
        <translation>Mensaje al jugador</translation>
    </message>
    <message>
        <source>Socket #</source>
        <translation>Socket n.º</translation>
    </message>
    <message>
        <source>Remove Player from the game</source>
        <translation>Quitar al jugador de la partida</translation>
    </message>
    <message>
        <source>Send a message</source>
        <translation>Enviar un mensaje</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>This player is no longer in the game</source>
        <translation>Este jugador ya no está en la partida</translation>
    </message>
    <message>
        <source>Message sent to %1, who is removed from the game.</source>
        <translation>Mensaje enviado a %1, que sale del juego.</translation>
    </message>
    <message>
        <source>Message sent to %1.</source>
        <translation>Mensaje enviado a %1.</translation>
    </message>
</context>
<context>
    <name>PracticeController</name>
    <message>
        <source>Quit the game</source>
        <translation>Salir de la partida</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>¿De verdad quieres salir?</translation>
    </message>
</context>
<context>
    <name>PracticeList</name>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>El archivo </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> está dañado</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> preguntas</translation>
    </message>
</context>
<context>
    <name>PracticeQuestions</name>
    <message>
        <source>How many questions</source>
        <translation>Cuántas preguntas</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>El archivo </translation>
    </message>
    <message>
        <source> could not be opened</source>
        <translation> no se pudo abrir</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> está dañado</translation>
    </message>
    <message>
        <source>No questions</source>
        <translation>No hay preguntas</translation>
    </message>
    <message>
        <source> has no questions</source>
        <translation> no tiene preguntas</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <source>This file appears to be corrupt</source>
        <translation>Este archivo parece dañado</translation>
    </message>
    <message>
        <source>There are </source>
        <translation>Hay </translation>
    </message>
    <message>
        <source> questions.  
How many would you like to use</source>
        <translation> preguntas.  
¿Cuántas quieres usar?</translation>
    </message>
</context>
<context>
    <name>PracticeSession</name>
    <message>
        <source>Question # </source>
        <translation>Pregunta n.º </translation>
    </message>
    <message>
        <source>Wake up</source>
        <translation>¡Despierta!</translation>
    </message>
    <message>
        <source>You were correct</source>
        <translation>¡Correcto!</translation>
    </message>
</context>
<context>
    <name>PracticeSummary</name>
    <message>
        <source>Points:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Your score was </source>
        <translation>Tu puntuación fue </translation>
    </message>
    <message>
        <source> out of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Number of Questions: </source>
        <translation>Número de preguntas: </translation>
    </message>
    <message>
        <source>Correct Answers    : </source>
        <translation>Respuestas correctas: </translation>
    </message>
    <message>
        <source>Test Result        : </source>
        <translation>Resultado:            </translation>
    </message>
    <message>
        <source>Questions answered incorrectly</source>
        <translation>Preguntas respondidas mal</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>QuestionCatalog</name>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
</context>
<context>
    <name>QuestionClock</name>
    <message>
        <source>Waiting for DO or Die</source>
        <translation>Esperando TODO O NADA</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pregunta </translation>
    </message>
    <message>
        <source>Question Number </source>
        <translation>Pregunta número </translation>
    </message>
    <message>
        <source> has been sent</source>
        <translation> enviada</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Delaying for last question</source>
        <translation>Retraso antes de la última pregunta</translation>
    </message>
    <message>
        <source>Sending Question</source>
        <translation>Enviando pregunta</translation>
    </message>
    <message>
        <source> seconds left</source>
        <translation> segundos restantes</translation>
    </message>
    <message>
        <source>Waiting for the game to end</source>
        <translation>Esperando el final de la partida</translation>
    </message>
    <message>
        <source>Gathering TCP standings</source>
        <translation>Reuniendo la clasificación TCP</translation>
    </message>
    <message>
        <source>Next queston will be #</source>
        <translation>La siguiente pregunta será la n.º </translation>
    </message>
    <message>
        <source>Game Paused</source>
        <translation>Partida en pausa</translation>
    </message>
    <message>
        <source>Waiting for the last question</source>
        <translation>Esperando la última pregunta</translation>
    </message>
    <message>
        <source>Waiting for game to end</source>
        <translation>Esperando el final de la partida</translation>
    </message>
</context>
<context>
    <name>QuestionDocument</name>
    <message>
        <source>Page </source>
        <translation>Página </translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>the file ends inside question %1</source>
        <translation>el archivo termina en medio de la pregunta %1</translation>
    </message>
</context>
<context>
    <name>QuestionImport</name>
    <message>
        <source>more than five answers</source>
        <translation>más de cinco respuestas</translation>
    </message>
    <message>
        <source>no wrong answer</source>
        <translation>ninguna respuesta incorrecta</translation>
    </message>
    <message>
        <source>more than one right answer</source>
        <translation>más de una respuesta correcta</translation>
    </message>
    <message>
        <source>not a multiple-choice question</source>
        <translation>no es una pregunta de opción múltiple</translation>
    </message>
    <message>
        <source>an empty question or answer</source>
        <translation>una pregunta o respuesta vacía</translation>
    </message>
    <message>
        <source>an answer ending with *</source>
        <translation>una respuesta que termina en *</translation>
    </message>
    <message>
        <source>characters a question file cannot hold</source>
        <translation>caracteres que un archivo de preguntas no puede guardar</translation>
    </message>
    <message>
        <source>no ANSWER line before the end of the file</source>
        <translation>ninguna línea ANSWER antes del final del archivo</translation>
    </message>
    <message>
        <source>a picture, which would be lost</source>
        <translation>una imagen, que se perdería</translation>
    </message>
    <message>
        <source>answers in more than one place</source>
        <translation>respuestas en más de un sitio</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>el archivo ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>this is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
</context>
<context>
    <name>QuestionMaker</name>
    <message>
        <source>Too many Questions</source>
        <translation>Demasiadas preguntas</translation>
    </message>
    <message>
        <source>You have reched the maximum number of questions in a file</source>
        <translation>Ha llegado al número máximo de preguntas de un archivo</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> preguntas</translation>
    </message>
</context>
<context>
    <name>QuestionSource</name>
    <message>
        <source> question</source>
        <translation> pregunta</translation>
    </message>
    <message>
        <source> questions</source>
        <translation> preguntas</translation>
    </message>
    <message>
        <source>line </source>
        <translation>línea </translation>
    </message>
    <message>
        <source>and </source>
        <translation>y </translation>
    </message>
    <message>
        <source> more</source>
        <translation> más</translation>
    </message>
    <message>
        <source>Badly structured file</source>
        <translation>Estructura de archivo incorrecta</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>El archivo </translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> está dañado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source> cannot be read (</source>
        <translation> no se puede leer (</translation>
    </message>
    <message>
        <source> is not a valid </source>
        <translation> no es un archivo </translation>
    </message>
    <message>
        <source> file: line </source>
        <translation> válido: línea </translation>
    </message>
    <message>
        <source> holds no questions</source>
        <translation> no contiene preguntas</translation>
    </message>
    <message>
        <source>No question of the file </source>
        <translation>Ninguna pregunta del archivo </translation>
    </message>
    <message>
        <source> fits a question file:
</source>
        <translation> cabe en un archivo de preguntas:
</translation>
    </message>
    <message>
        <source> read from </source>
        <translation> leídas de </translation>
    </message>
    <message>
        <source> was</source>
        <translation> se ha</translation>
    </message>
    <message>
        <source> were</source>
        <translation> se han</translation>
    </message>
    <message>
        <source> skipped because a question file cannot hold </source>
        <translation> omitido porque un archivo de preguntas no puede </translation>
    </message>
    <message>
        <source>it</source>
        <translation>contenerla</translation>
    </message>
    <message>
        <source>them</source>
        <translation>contenerlas</translation>
    </message>
</context>
<context>
    <name>QuestionText</name>
    <message>
        <source>The character &quot;</source>
        <translation>El carácter &quot;</translation>
    </message>
    <message>
        <source>&quot; cannot be kept in a question file. Please write it another way.</source>
        <translation>&quot; no se puede guardar en un archivo de preguntas. Escríbelo de otra forma.</translation>
    </message>
    <message>
        <source>This question will not fit the game screen at 1024x768 without scrolling. Please make it shorter.</source>
        <translation>Esta pregunta no cabe en la pantalla de juego a 1024x768 sin desplazarla. Acórtala, por favor.</translation>
    </message>
</context>
<context>
    <name>Question_Editor</name>
    <message>
        <source>Question Editor</source>
        <translation>Editor de preguntas</translation>
    </message>
    <message>
        <source>Question Number </source>
        <translation>Pregunta número </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Other Answers</source>
        <translation>Otras respuestas</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Some of these characters cannot be kept in a question file. Please replace them.</source>
        <translation>Algunos de estos caracteres no se pueden guardar en un archivo de preguntas. Sustitúyalos.</translation>
    </message>
    <message>
        <source>Other Answer %1</source>
        <translation>Otra respuesta %1</translation>
    </message>
</context>
<context>
    <name>Reception</name>
    <message>
        <source>You are being removed from the game</source>
        <translation>Te están quitando de la partida</translation>
    </message>
    <message>
        <source>Sorry, this game is full</source>
        <translation>Lo siento, esta partida está llena</translation>
    </message>
    <message>
        <source>The name %1 is taken in this game</source>
        <translation>El nombre %1 ya está en uso en esta partida</translation>
    </message>
    <message>
        <source>Sorry, this game is over</source>
        <translation>Lo siento, esta partida ha terminado</translation>
    </message>
</context>
<context>
    <name>ResultsPrintForm</name>
    <message>
        <source>Final Standings</source>
        <translation>Clasificación final</translation>
    </message>
    <message>
        <source>Print the questions on a second page</source>
        <translation>Preguntas en una 2.ª página</translation>
    </message>
    <message>
        <source>&amp;By Question</source>
        <translation>&amp;Por pregunta</translation>
    </message>
    <message>
        <source>Save as &amp;CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Final Standings  -  </source>
        <translation>Clasificación final  -  </translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Questions, hardest first  -  </source>
        <translation>Preguntas, las más difíciles primero  -  </translation>
    </message>
    <message>
        <source>Results saved as </source>
        <translation>Resultados guardados como </translation>
    </message>
    <message>
        <source>The results could not be saved (</source>
        <translation>No se pudieron guardar los resultados (</translation>
    </message>
    <message>
        <source>&amp;Standings</source>
        <translation>&amp;Clasificación</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All Files (*.*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Results not saved</source>
        <translation>Resultados no guardados</translation>
    </message>
    <message>
        <source>The results could not be saved as
</source>
        <translation>No se pudieron guardar los resultados como
</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printing completed</source>
        <translation>Impresión terminada</translation>
    </message>
    <message>
        <source>The results have been sent to the printer</source>
        <translation>Los resultados se han enviado a la impresora</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Results by question</source>
        <translation>Resultados por pregunta</translation>
    </message>
    <message>
        <source>(left after question %1)</source>
        <translation>(se fue tras la pregunta %1)</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Game Setup</source>
        <translation>Preparar la partida</translation>
    </message>
    <message>
        <source>Number of Questions</source>
        <translation>Número de preguntas</translation>
    </message>
    <message>
        <source>Answer Time</source>
        <translation>Tiempo de respuesta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Teacher Verification</source>
        <translation>Verificación del profesor</translation>
    </message>
    <message>
        <source>Enter your name please</source>
        <translation>Escriba su nombre, por favor</translation>
    </message>
    <message>
        <source>Too few questions</source>
        <translation>Muy pocas preguntas</translation>
    </message>
    <message>
        <source>A game needs at least %1 questions, and this file has %2. Please choose another file.</source>
        <translation>Una partida necesita al menos %1 preguntas, y este archivo tiene %2. Elija otro archivo, por favor.</translation>
    </message>
</context>
<context>
    <name>SetupList</name>
    <message>
        <source>it is an absolute path</source>
        <translation>es una ruta absoluta</translation>
    </message>
    <message>
        <source>it names a drive</source>
        <translation>indica una unidad</translation>
    </message>
    <message>
        <source>it leads out of its folder</source>
        <translation>sale de su carpeta</translation>
    </message>
    <message>
        <source>it has an empty folder or file name</source>
        <translation>tiene un nombre de carpeta o de archivo vacío</translation>
    </message>
    <message>
        <source>it holds a control character</source>
        <translation>contiene un carácter de control</translation>
    </message>
    <message>
        <source>it names a device or a name of dots and blanks only</source>
        <translation>indica un dispositivo o un nombre hecho solo de puntos y espacios</translation>
    </message>
</context>
<context>
    <name>ShareBar</name>
    <message>
        <source>%1% right</source>
        <translation>%1 % de aciertos</translation>
    </message>
    <message>
        <source>Share right</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
</context>
<context>
    <name>SlotBoard</name>
    <message>
        <source>There is no game in progress</source>
        <translation>No hay ninguna partida en curso</translation>
    </message>
    <message>
        <source>There is a game in progress</source>
        <translation>Hay una partida en curso</translation>
    </message>
    <message>
        <source>There are two games in progress</source>
        <translation>Hay dos partidas en curso</translation>
    </message>
    <message>
        <source>Join </source>
        <translation>Unirse a </translation>
    </message>
</context>
<context>
    <name>SlotChoice</name>
    <message>
        <source>    Games in Progress
</source>
        <translation>    Partidas en curso
</translation>
    </message>
</context>
<context>
    <name>SpreadPanel</name>
    <message>
        <source>Hide (F8)</source>
        <translation>Ocultar (F8)</translation>
    </message>
    <message>
        <source>Show (F8)</source>
        <translation>Mostrar (F8)</translation>
    </message>
    <message>
        <source>How the class answered is hidden</source>
        <translation>Las respuestas de la clase están ocultas</translation>
    </message>
    <message>
        <source>How the class answered shows here after each question.</source>
        <translation>Aquí aparece cómo respondió la clase después de cada pregunta.</translation>
    </message>
    <message>
        <source>Hardest so far (double-click one to see it whole)</source>
        <translation>Las más difíciles (doble clic para verla entera)</translation>
    </message>
    <message>
        <source>Hardest so far</source>
        <translation>Las más difíciles hasta ahora</translation>
    </message>
    <message>
        <source>Question %1: %2 right, %3 wrong, %4 no answer</source>
        <translation>Pregunta %1: %2 aciertos, %3 fallos, %4 sin respuesta</translation>
    </message>
    <message>
        <source>No browser player played this question: which answer a player chose is known for browser players only.</source>
        <translation>Ningún jugador del navegador jugó esta pregunta: qué respuesta eligió cada jugador solo se sabe de los jugadores del navegador.</translation>
    </message>
    <message>
        <source>Right, wrong and no answer count every player (%1).</source>
        <translation>Aciertos, fallos y sin respuesta cuentan a todos los jugadores (%1).</translation>
    </message>
    <message>
        <source>Chosen in a browser:</source>
        <translation>Elegidas en el navegador:</translation>
    </message>
    <message>
        <source>%1 right</source>
        <translation>%1 correcta</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>Right, wrong and no answer count every player (%1). Which answer was chosen is known for browser players only (%2 here): desktop students do not send it.</source>
        <translation>Aciertos, fallos y sin respuesta cuentan a todos los jugadores (%1). Qué respuesta se eligió solo se sabe de los jugadores del navegador (%2 aquí): el programa del alumno no la envía.</translation>
    </message>
    <message>
        <source>%1

Right answer: %2

%3</source>
        <translation>%1

Respuesta correcta: %2

%3</translation>
    </message>
    <message>
        <source>Question %1</source>
        <translation>Pregunta %1</translation>
    </message>
    <message>
        <source>Show how the class answered</source>
        <translation>Mostrar cómo respondió la clase</translation>
    </message>
    <message>
        <source>Hide how the class answered</source>
        <translation>Ocultar cómo respondió la clase</translation>
    </message>
    <message>
        <source>Question %1:  %2% right  %3</source>
        <translation>Pregunta %1:  %2 % de aciertos  %3</translation>
    </message>
</context>
<context>
    <name>StandingsBox</name>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Standings - Top 20! ( %1 players)</source>
        <translation>Clasificación - ¡Top 20! (%1 jugadores)</translation>
    </message>
</context>
<context>
    <name>TestLayout</name>
    <message>
        <source>Name __________________</source>
        <translation>Nombre __________________</translation>
    </message>
    <message>
        <source>Answer = </source>
        <translation>Respuesta = </translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Página </translation>
    </message>
    <message>
        <source>(The picture </source>
        <translation>(La imagen </translation>
    </message>
    <message>
        <source> cannot be printed.)</source>
        <translation> no se puede imprimir.)</translation>
    </message>
    <message>
        <source>Answer Key</source>
        <translation>Hoja de respuestas</translation>
    </message>
</context>
<context>
    <name>Unattended</name>
    <message>
        <source>Installs Tessarin from this folder. Without options it opens the installation window.</source>
        <translation>Instala Tessarin desde esta carpeta. Sin opciones abre la ventana de instalación.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>Installs into FOLDER without windows, asking nothing.</source>
        <translation>Instala en CARPETA sin ventanas y sin preguntar nada.</translation>
    </message>
    <message>
        <source>FOLDER</source>
        <translation>CARPETA</translation>
    </message>
</context>
<context>
    <name>UnfinishedGame</name>
    <message>
        <source>The game &quot;%1&quot; of %2 did not end: %3 of its %4 questions were played, with %5 players.</source>
        <translation>El juego &quot;%1&quot; de %2 no terminó: se jugaron %3 de sus %4 preguntas, con %5 jugadores.</translation>
    </message>
</context>
<context>
    <name>UnfinishedWindow</name>
    <message>
        <source>Unfinished Game</source>
        <translation>Juego sin terminar</translation>
    </message>
    <message>
        <source>

Another game uses its game slot now: it cannot be resumed, but its results so far can be seen.</source>
        <translation>

Otro juego ocupa ahora su plaza de juego: no se puede reanudar, pero se pueden ver sus resultados hasta ahora.</translation>
    </message>
    <message>
        <source>

Resume plays on from the question that was running, from its start; the players come back with their totals.</source>
        <translation>

Reanudar sigue desde la pregunta que estaba en curso, desde su principio; los jugadores vuelven con sus totales.</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>Results so &amp;far</source>
        <translation>Resultados &amp;hasta ahora</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Más &amp;tarde</translation>
    </message>
    <message>
        <source>Discard the unfinished game? Its answers are lost.</source>
        <translation>¿Descartar el juego sin terminar? Sus respuestas se pierden.</translation>
    </message>
</context>
<context>
    <name>Wager</name>
    <message>
        <source>Enter Your Wager</source>
        <translation>Escribe tu apuesta</translation>
    </message>
    <message>
        <source>You do not have enough points</source>
        <translation>No tienes suficientes puntos</translation>
    </message>
    <message>
        <source>This is the last question.</source>
        <translation>Esta es la última pregunta.</translation>
    </message>
    <message>
        <source>Your total is %1 points.</source>
        <translation>Tu total es de %1 puntos.</translation>
    </message>
    <message>
        <source>%1 seconds left</source>
        <translation>Quedan %1 segundos</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Join the game</source>
        <translation>Unirse a la partida</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>This is the last Question!</source>
        <translation>¡Esta es la última pregunta!</translation>
    </message>
    <message>
        <source>The game cannot be reached</source>
        <translation>No se puede llegar a la partida</translation>
    </message>
    <message>
        <source>Connection lost - reconnecting</source>
        <translation>Conexión perdida - reconectando</translation>
    </message>
    <message>
        <source>End of game</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>You are playing in another window</source>
        <translation>Estás jugando en otra ventana</translation>
    </message>
    <message>
        <source>Waiting for the next question
</source>
        <translation>Esperando la siguiente pregunta
</translation>
    </message>
    <message>
        <source>Please join the game again</source>
        <translation>Vuelve a unirte a la partida, por favor</translation>
    </message>
    <message>
        <source>You have been removed from the game</source>
        <translation>Te han quitado de la partida</translation>
    </message>
    <message>
        <source>Rejoining the game</source>
        <translation>Volviendo a la partida</translation>
    </message>
    <message>
        <source>Your rank: %1 of %2</source>
        <translation>Tu puesto: %1 de %2</translation>
    </message>
    <message>
        <source>Correct answer: %1, %2. Total Points: %3</source>
        <translation>Respuesta correcta: %1, %2. Puntos totales: %3</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About creator</source>
        <translation>Acerca de creator</translation>
    </message>
    <message>
        <source>Use this package to create questions to be used in Network Tessarin</source>
        <translation>Con este programa creas preguntas para Network Tessarin</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Sistema...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible ahora</translation>
    </message>
</context>
<context>
    <name>frmDocument</name>
    <message>
        <source>Insert a picture</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>Change picture</source>
        <translation>Cambiar imagen</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Correct Answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Incorrect Answers</source>
        <translation>Incorrectas</translation>
    </message>
    <message>
        <source>Fi&amp;rst</source>
        <translation>&amp;Primera</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltima</translation>
    </message>
    <message>
        <source>Make a Ne&amp;w Question</source>
        <translation>&amp;Nueva pregunta</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Question </source>
        <translation>Pregunta </translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>Change Picture</source>
        <translation>Cambiar imagen</translation>
    </message>
    <message>
        <source>Start a new file first</source>
        <translation>Empieza primero un archivo nuevo</translation>
    </message>
    <message>
        <source>You are at the last question</source>
        <translation>Estás en la última pregunta</translation>
    </message>
    <message>
        <source>This question has not been completed</source>
        <translation>Esta pregunta no está completa</translation>
    </message>
    <message>
        <source>The last question has not been completed</source>
        <translation>La última pregunta no está completa</translation>
    </message>
    <message>
        <source>Delete Question</source>
        <translation>Borrar pregunta</translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Borrar </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>El archivo </translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.bmp *.gif);;Pictures (*.bmp *.ico)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.bmp *.gif);;Imágenes (*.bmp *.ico)</translation>
    </message>
    <message>
        <source> is not a picture that can be shown. Choose a BMP, JPEG, PNG, GIF or ICO picture.</source>
        <translation> no es una imagen que se pueda mostrar. Elige una imagen BMP, JPEG, PNG, GIF o ICO.</translation>
    </message>
    <message>
        <source>Incorrect Answer %1</source>
        <translation>Respuesta incorrecta %1</translation>
    </message>
    <message>
        <source>Picture description</source>
        <translation>Descripción de la imagen</translation>
    </message>
    <message>
        <source>Picture description, said to players who cannot see the picture</source>
        <translation>Descripción de la imagen, que se lee a los jugadores que no pueden verla</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>This file has not been saved <byte value="xd"/>
Save it first?</source>
        <translation>Este archivo no se ha guardado <byte value="xd"/>
¿Guardarlo primero?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Convert to Lower case</source>
        <translation>&amp;Convertir a minúsculas</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>&amp;Symbol</source>
        <translation>&amp;Símbolo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Search For Help On...</source>
        <translation>&amp;Buscar en la ayuda...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>h:mm AP</source>
        <translation>H:mm</translation>
    </message>
    <message>
        <source>This file needs to be converted to the new format</source>
        <translation>Este archivo debe convertirse al nuevo formato</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>Convert </source>
        <translation>Convertir </translation>
    </message>
    <message>
        <source>The file format has been converted to include pictures</source>
        <translation>El formato del archivo se ha convertido para admitir imágenes</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>El archivo </translation>
    </message>
    <message>
        <source> could not be converted (</source>
        <translation> no se pudo convertir (</translation>
    </message>
    <message>
        <source>Badly structured file</source>
        <translation>Estructura de archivo incorrecta</translation>
    </message>
    <message>
        <source> is corrupt</source>
        <translation> está dañado</translation>
    </message>
    <message>
        <source>Incorrect filename or path</source>
        <translation>Nombre de archivo o ruta incorrectos</translation>
    </message>
    <message>
        <source> cannot be read</source>
        <translation> no se puede leer</translation>
    </message>
    <message>
        <source>Close without saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <source>This file has not been saved .. save it?</source>
        <translation>Este archivo no se ha guardado .. ¿guardarlo?</translation>
    </message>
    <message>
        <source>Delete question file</source>
        <translation>Borrar archivo de preguntas</translation>
    </message>
    <message>
        <source>This question file has not been opened or saved, so there is no file to delete</source>
        <translation>Este archivo de preguntas no se ha abierto ni guardado, así que no hay ningún archivo que borrar</translation>
    </message>
    <message>
        <source>This will permanently delete the file </source>
        <translation>Se borrará para siempre el archivo </translation>
    </message>
    <message>
        <source><byte value="xd"/>
Are you sure?</source>
        <translation><byte value="xd"/>
¿Estás seguro?</translation>
    </message>
    <message>
        <source> could not be deleted</source>
        <translation> no se pudo borrar</translation>
    </message>
    <message>
        <source>Bad Path</source>
        <translation>Ruta incorrecta</translation>
    </message>
    <message>
        <source>The class file </source>
        <translation>El archivo de clase </translation>
    </message>
    <message>
        <source> or its picture folder is a link, not a real place in the Commonfiles folder, so nothing was saved.
Check with your system administrator.</source>
        <translation> o su carpeta de imágenes es un enlace y no un lugar real de la carpeta Commonfiles, así que no se ha guardado nada.
Consulta al administrador del sistema.</translation>
    </message>
    <message>
        <source>Save Tessarin File</source>
        <translation>Guardar archivo de Tessarin</translation>
    </message>
    <message>
        <source>Question Files (*.que);;All Files (*)</source>
        <translation>Archivos de preguntas (*.que);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>El archivo existe</translation>
    </message>
    <message>
        <source>That file exists .. overwrite</source>
        <translation>Ese archivo ya existe .. ¿sobrescribirlo?</translation>
    </message>
    <message>
        <source>Enter a Title for this set of questions</source>
        <translation>Escriba un título para este conjunto de preguntas</translation>
    </message>
    <message>
        <source>Category name</source>
        <translation>Nombre de la categoría</translation>
    </message>
    <message>
        <source>File and images saved</source>
        <translation>Archivo e imágenes guardados</translation>
    </message>
    <message>
        <source>The file was saved, but these pictures could not be copied into its picture folder: </source>
        <translation>El archivo se ha guardado, pero estas imágenes no se pudieron copiar en su carpeta de imágenes: </translation>
    </message>
    <message>
        <source>. Insert them again from where they are now, then save.</source>
        <translation>. Vuelve a insertarlas desde donde están ahora y guarda después.</translation>
    </message>
    <message>
        <source>Something has gone wrong <byte value="xd"/>
 Check with your sytem adminisitrator to be sure the Commonfiles folder exists and that you have access to it</source>
        <translation>Algo ha salido mal <byte value="xd"/>
 Consulta al administrador del sistema si existe la carpeta Commonfiles y si tienes acceso a ella</translation>
    </message>
    <message>
        <source>Invalid path name</source>
        <translation>Nombre de ruta no válido</translation>
    </message>
    <message>
        <source>You can not save to this location</source>
        <translation>No puedes guardar en este lugar</translation>
    </message>
    <message>
        <source>

Your questions are still here. Ask your teacher to let students write into the CommonFiles folder, or save them as a file in a folder of your own.</source>
        <translation>

Tus preguntas siguen aquí. Pide a tu profesor que deje escribir a los alumnos en la carpeta CommonFiles, o guárdalas como archivo en una carpeta tuya.</translation>
    </message>
    <message>
        <source>

Your questions are still here. Save them again with &quot;Save as part of a class file&quot; for your teacher, or as a file in a folder of your own, such as your Documents folder.</source>
        <translation>

Tus preguntas siguen aquí. Vuelve a guardarlas como &quot;Parte de un archivo de clase&quot; para tu profesor, o como archivo en una carpeta tuya, como la carpeta Documentos.</translation>
    </message>
    <message>
        <source>Your file has been sent to the Printer</source>
        <translation>Tu archivo se ha enviado a la impresora</translation>
    </message>
    <message>
        <source>The file could not be printed</source>
        <translation>No se pudo imprimir el archivo</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>Salir sin guardar</translation>
    </message>
    <message>
        <source>File Conversion</source>
        <translation>Conversión del archivo</translation>
    </message>
    <message>
        <source>Convert this entire file to lowercase?</source>
        <translation>¿Convertir todo el archivo a minúsculas?</translation>
    </message>
    <message>
        <source>Unable to display Help Contents. There is no Help associated with this project.</source>
        <translation>No se puede mostrar el contenido de la ayuda. Este proyecto no tiene ayuda.</translation>
    </message>
    <message>
        <source>The help file </source>
        <translation>El archivo de ayuda </translation>
    </message>
    <message>
        <source> cannot be shown.</source>
        <translation> no se puede mostrar.</translation>
    </message>
    <message>
        <source>A game needs at least %1 questions, and this file has %2. Add more before a class plays it.</source>
        <translation>Una partida necesita al menos %1 preguntas, y este archivo tiene %2. Añada más antes de que una clase la juegue.</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Question Creator</source>
        <translation>Editor de preguntas</translation>
    </message>
</context>
<context>
    <name>lastquestion</name>
    <message>
        <source>                     This is the last Question!</source>
        <translation>¡Esta es la última pregunta!</translation>
    </message>
    <message>
        <source>Do - OR - Die</source>
        <translation>Todo - O - Nada</translation>
    </message>
    <message>
        <source>%1 seconds left</source>
        <translation>Quedan %1 segundos</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Master passsword</source>
        <translation>Contraseña del Master</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Contraseña nueva</translation>
    </message>
    <message>
        <source>Type the new password again</source>
        <translation>Escriba otra vez la contraseña nueva</translation>
    </message>
    <message>
        <source>The two passwords differ; nothing was changed.</source>
        <translation>Las dos contraseñas no coinciden; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The password has been changed.</source>
        <translation>La contraseña se ha cambiado.</translation>
    </message>
    <message>
        <source>The Tessarin student program could not be started:
</source>
        <translation>No se pudo iniciar el programa de alumno de Tessarin:
</translation>
    </message>
    <message>
        <source>

Check that Tessarin is installed completely in this folder, or reinstall it.</source>
        <translation>

Compruebe que Tessarin está instalado por completo en esta carpeta, o reinstálelo.</translation>
    </message>
</context>
<context>
    <name>mainform</name>
    <message>
        <source>Question Maker</source>
        <translation>Creador de exámenes</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>Double Click to Add a question</source>
        <translation>Doble clic para añadir una pregunta</translation>
    </message>
    <message>
        <source>Double Click to Remove a question</source>
        <translation>Doble clic para quitar una pregunta</translation>
    </message>
    <message>
        <source>Add one question</source>
        <translation>Añadir una pregunta</translation>
    </message>
    <message>
        <source>Remove one question</source>
        <translation>Quitar una pregunta</translation>
    </message>
    <message>
        <source>Add ALL questions</source>
        <translation>Añadir TODAS las preguntas</translation>
    </message>
    <message>
        <source>Remove ALL questions</source>
        <translation>Quitar TODAS las preguntas</translation>
    </message>
    <message>
        <source>&amp;Show Complete Questions and Answers</source>
        <translation>&amp;Mostrar preguntas y respuestas completas</translation>
    </message>
    <message>
        <source>&amp;Open a file</source>
        <translation>A&amp;brir un archivo</translation>
    </message>
    <message>
        <source>Return/E&amp;xit</source>
        <translation>Volver/&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open a Moodle &amp;file...</source>
        <translation>Abrir un archivo de &amp;Moodle...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>S&amp;ave as a text file</source>
        <translation>Guardar como archivo de &amp;texto</translation>
    </message>
    <message>
        <source>Save for &amp;Moodle...</source>
        <translation>Guardar para M&amp;oodle...</translation>
    </message>
    <message>
        <source>&amp;Print/Create Test</source>
        <translation>&amp;Imprimir/crear examen</translation>
    </message>
    <message>
        <source>Open a Moodle file</source>
        <translation>Abrir un archivo de Moodle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>All Files (*.*) (*.que)</source>
        <translation>Todos los archivos (*.*) (*.que)</translation>
    </message>
    <message>
        <source>Give your questions a category name</source>
        <translation>Dé un nombre de categoría a sus preguntas</translation>
    </message>
    <message>
        <source>File not saved</source>
        <translation>Archivo no guardado</translation>
    </message>
    <message>
        <source>The category name holds characters that a question file cannot store</source>
        <translation>El nombre de la categoría contiene caracteres que un archivo de preguntas no puede guardar</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>Archivo guardado</translation>
    </message>
    <message>
        <source>Your file has been saved as </source>
        <translation>Su archivo se ha guardado como </translation>
    </message>
    <message>
        <source>All Files (*.*) (*.txt)</source>
        <translation>Todos los archivos (*.*) (*.txt)</translation>
    </message>
    <message>
        <source>You have no questions</source>
        <translation>No tiene preguntas</translation>
    </message>
    <message>
        <source>Save for Moodle</source>
        <translation>Guardar para Moodle</translation>
    </message>
    <message>
        <source>Nothing was saved. </source>
        <translation>No se ha guardado nada. </translation>
    </message>
    <message>
        <source>The file </source>
        <translation>El archivo </translation>
    </message>
    <message>
        <source> could not be saved (</source>
        <translation> no se pudo guardar (</translation>
    </message>
    <message>
        <source>File has not been saved</source>
        <translation>El archivo no se ha guardado</translation>
    </message>
    <message>
        <source>Would you like to save this file before exiting?</source>
        <translation>¿Desea guardar este archivo antes de salir?</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
</context>
<context>
    <name>preprint</name>
    <message>
        <source>Print Controls</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Use Today&apos;s Date</source>
        <translation>Usar la fecha de hoy</translation>
    </message>
    <message>
        <source>Custom Date</source>
        <translation>Fecha personalizada</translation>
    </message>
    <message>
        <source>Randomly scramble the questions</source>
        <translation>Mezclar las preguntas al azar</translation>
    </message>
    <message>
        <source>&amp;Print / Preview</source>
        <translation>&amp;Imprimir / vista previa</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Enter a title</source>
        <translation>Escriba un título</translation>
    </message>
    <message>
        <source>You need to enter a title for these questions</source>
        <translation>Tiene que escribir un título para estas preguntas</translation>
    </message>
    <message>
        <source>Today&apos;s Date</source>
        <translation>Fecha de hoy</translation>
    </message>
</context>
<context>
    <name>rcvmessage</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>savetype</name>
    <message>
        <source>Choose Saving Option</source>
        <translation>Elegir cómo guardar</translation>
    </message>
    <message>
        <source>Save as a stand alone file</source>
        <translation>Archivo independiente</translation>
    </message>
    <message>
        <source>If you are creating the entire file</source>
        <translation>Si creas el archivo entero</translation>
    </message>
    <message>
        <source>Save as part of a class file</source>
        <translation>Parte de un archivo de clase</translation>
    </message>
    <message>
        <source>If you are part of a class</source>
        <translation>Si formas parte de una clase</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>Acep&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>showtessfiles</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Question Files(*.que)</source>
        <translation>Archivos de preguntas(*.que)</translation>
    </message>
    <message>
        <source>Tessarin Files List</source>
        <translation>Lista de archivos de Tessarin</translation>
    </message>
    <message>
        <source>Existing Tessarin Game Files</source>
        <translation>Archivos de partida de Tessarin</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>C&amp;hoose from another location</source>
        <translation>Elegir de &amp;otro lugar</translation>
    </message>
    <message>
        <source>Choose a location for questions files</source>
        <translation>Elija un lugar para los archivos de preguntas</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
</context>
<context>
    <name>student</name>
    <message>
        <source>Point Counter</source>
        <translation>Contador de puntos</translation>
    </message>
    <message>
        <source>Possible Points</source>
        <translation>Puntos posibles</translation>
    </message>
    <message>
        <source>Your Answer</source>
        <translation>Tu respuesta</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Puntos totales</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <translation>Salir de la partida</translation>
    </message>
    <message>
        <source>Do you really want to quit?</source>
        <translation>¿De verdad quieres salir?</translation>
    </message>
    <message>
        <source>Correct answer</source>
        <translation>Respuesta correcta</translation>
    </message>
    <message>
        <source>Game keys</source>
        <translation>Teclas del juego</translation>
    </message>
</context>
<context>
    <name>theprintform</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Print answers</source>
        <translation>Imprimir respuestas</translation>
    </message>
    <message>
        <source>Would you like the answer key printed as well?</source>
        <translation>¿Desea imprimir también la hoja de respuestas?</translation>
    </message>
    <message>
        <source>The printer could not print the test</source>
        <translation>La impresora no pudo imprimir el examen</translation>
    </message>
    <message>
        <source>Your test has been sent to the Printer</source>
        <translation>Su examen se ha enviado a la impresora</translation>
    </message>
    <message>
        <source>Answer Key has been printed</source>
        <translation>Se ha impreso la hoja de respuestas</translation>
    </message>
    <message>
        <source>The printer could not print the answer key</source>
        <translation>La impresora no pudo imprimir la hoja de respuestas</translation>
    </message>
</context>
<context>
    <name>wrong</name>
    <message>
        <source>Summary Data</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Your anwsers to these questions were incorrect </source>
        <translation>Respondiste mal a estas preguntas </translation>
    </message>
    <message>
        <source>&amp;Print Test Result</source>
        <translation>&amp;Imprimir el resultado</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Print Test Result</source>
        <translation>Imprimir el resultado</translation>
    </message>
    <message>
        <source>The test result could not be printed</source>
        <translation>No se pudo imprimir el resultado</translation>
    </message>
    <message>
        <source>Results Printed</source>
        <translation>Resultados impresos</translation>
    </message>
    <message>
        <source>Your results have been printed
End the game?</source>
        <translation>Tus resultados se han impreso
¿Terminar la partida?</translation>
    </message>
</context>
</TS>
